// Decoding a JPEG file into a picture with libjpeg, in a way that can be stopped at once: the
// decoder looks at the stop flag between rows of blocks and at every read, so a Cancel or a newer
// choice never waits for a picture to be finished.
#pragma once

#include <QImage>

#include <atomic>
#include <string>

class QIODevice;

namespace dravik {

struct jpeg_decoding {
    QImage image;          // null when the picture was not decoded
    std::string refusal;   // then why, in words, when there is more to say than that it is broken
    bool stopped = false;  // the stop flag turned before the picture was finished
};

// Decodes the JPEG that `file` holds from its current position, as stored (unturned), into 32-bit
// RGB. A picture larger than Qt's allocation limit for pictures, or one of more than
// most_jpeg_scans scans, is refused; damaged data is read as far as it goes, as Qt reads it.
jpeg_decoding decode_jpeg(QIODevice& file, const std::atomic<bool>* stop);

}  // namespace dravik

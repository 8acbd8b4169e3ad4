// Reading a picture file as the user sees it: named by the bytes of its path, only a regular file,
// turned as its orientation tag says, as browsers show it, and measured the same way.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct picture_read {
    QImage image;          // null when the file was not read
    std::string refusal;   // then why, in words, when there is more to say than that it holds no picture read here
    bool stopped = false;  // the stop flag turned before the picture was read
};

// The picture in the file `path` (a name that is not UTF-8 is read too), turned upright as its
// EXIF orientation says; a tag out of its eight values, or one cut short, leaves it as stored.
// No picture when the file holds none Qt reads, or one of a format (told by the content, never
// the name) not among `formats` when they are given. A JPEG's scans are counted from its markers
// first: one of more than most_jpeg_scans is refused undecoded, with the reason. A JPEG's
// decoding ends soon after `stop` turns true; run it off the window's thread, since a large
// picture takes its time.
picture_read read_picture_file(const std::string& path, const std::vector<QByteArray>& formats = {},
                               const std::atomic<bool>* stop = nullptr);

// The size of the picture in `path` as read_picture_file shows it (width and height trade places
// for the orientations that turn it a quarter), read from its header without decoding it; nothing
// when the file holds no picture Qt reads or its header gives no size.
std::optional<QSize> picture_size_as_seen(const std::string& path);

}  // namespace dravik

#include "platform/ui/picture_file_reader.h"

#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <algorithm>

#include "platform/jpeg_markers.h"
#include "platform/ui/jpeg_picture_decoder.h"
#include "platform/ui/regular_qfile.h"

namespace dravik {

namespace {

bool stop_asked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// As Qt's own reader tells a JPEG: by its first two bytes.
bool holds_jpeg(QFile& file) { return file.peek(2) == QByteArray("\xFF\xD8", 2); }

constexpr qint64 chunk_bytes = 64 * 1024;
// Headers hold a few segments of at most 64 KB each (EXIF, a colour profile, XMP); a file that has
// not come to its first scan after this many bytes is not measured.
constexpr qint64 most_header_bytes = 16 * 1024 * 1024;

// The markers read from the file's start, which it is back at afterwards; nothing when stopped,
// when the header runs past most_header_bytes, or when the file cannot be read again.
std::optional<jpeg_outline> outline_of(QFile& file, bool every_scan, const std::atomic<bool>* stop) {
    jpeg_marker_reader reader(every_scan);
    for (qint64 read = 0;; read += chunk_bytes) {
        if (stop_asked(stop) || (!every_scan && read >= most_header_bytes)) return std::nullopt;
        const QByteArray chunk = file.read(chunk_bytes);
        if (chunk.isEmpty() || !reader.feed(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size()))))
            break;
    }
    if (!file.seek(0)) return std::nullopt;
    return reader.outline();
}

// The stored picture turned as an EXIF orientation says.
QImage turned(const QImage& stored, int orientation) {
    const auto quarter = [&stored](int degrees) { return stored.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
        case 2: return stored.mirrored(true, false);
        case 3: return stored.mirrored(true, true);
        case 4: return stored.mirrored(false, true);
        case 5: return quarter(90).mirrored(true, false);
        case 6: return quarter(90);
        case 7: return quarter(90).mirrored(false, true);
        case 8: return quarter(270);
        default: return stored;
    }
}

}  // namespace

picture_read read_picture_file(const std::string& path, const std::vector<QByteArray>& formats,
                               const std::atomic<bool>* stop) {
    picture_read read;
    QFile file;
    if (!open_regular_qfile(file, path)) return read;
    const auto accepted = [&formats](const QByteArray& format) {
        return formats.empty() || std::find(formats.begin(), formats.end(), format) != formats.end();
    };
    if (holds_jpeg(file)) {
        if (!accepted("jpeg")) return read;
        const std::optional<jpeg_outline> outline = outline_of(file, true, stop);
        if (!outline) {
            read.stopped = stop_asked(stop);
            return read;
        }
        if (outline->too_many_scans()) {
            read.refusal = too_many_scans_refusal();
            return read;
        }
        jpeg_decoding decoding = decode_jpeg(file, stop);
        read.stopped = decoding.stopped;
        read.refusal = std::move(decoding.refusal);
        if (!decoding.image.isNull()) read.image = turned(decoding.image, outline->orientation);
        return read;
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // A phone stores an upright photo on its side with a tag saying so; Qt reads it as stored
    // unless asked.
    reader.setAutoTransform(true);
    if (!accepted(reader.format())) return read;
    read.image = reader.read();
    return read;
}

std::optional<QSize> picture_size_as_seen(const std::string& path) {
    QFile file;
    if (!open_regular_qfile(file, path)) return std::nullopt;
    QSize size;
    if (holds_jpeg(file)) {
        if (const std::optional<jpeg_outline> outline = outline_of(file, false, nullptr))
            size = QSize(outline->seen_width(), outline->seen_height());
    } else {
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead()) return std::nullopt;
        size = reader.size();
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    }
    if (size.isEmpty()) return std::nullopt;
    return size;
}

}  // namespace dravik

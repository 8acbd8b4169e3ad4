#include "tools/ui/picture_file_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

// Opened by the system, not by a QString name, which holds no bytes that are not UTF-8. Only a
// regular file: a named pipe would block the reader for good.
bool open_by_bytes(QFile& file, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace

QImage read_picture_file(const std::string& path) {
    QFile file;
    if (!open_by_bytes(file, path)) return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

std::optional<cDIBSection> load_picture_file(const std::string& path) {
    QFile file;
    if (!open_by_bytes(file, path)) return std::nullopt;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "gif" && format != "bmp") return std::nullopt;
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    cDIBSection picture;
    picture.CreateFromPicture({image.width(), image.height(), reinterpret_cast<const std::uint32_t*>(image.constBits()),
                               static_cast<std::size_t>(image.bytesPerLine()) / 4});
    if (!picture.has_pixels()) return std::nullopt;
    return picture;
}

}  // namespace dravik

#include "tools/ui/picture_file_loader.h"

#include <QImage>
#include <QImageReader>

namespace dravik {

std::optional<cDIBSection> load_picture_file(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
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

#include "tools/ui/picture_file_loader.h"

#include "platform/ui/picture_file_reader.h"

namespace dravik {

std::optional<cDIBSection> load_picture_file(const std::string& path) {
    const QImage image = read_picture_file(path, {"jpeg", "gif", "bmp"}).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    cDIBSection picture;
    picture.CreateFromPicture({image.width(), image.height(), reinterpret_cast<const std::uint32_t*>(image.constBits()),
                               static_cast<std::size_t>(image.bytesPerLine()) / 4});
    if (!picture.has_pixels()) return std::nullopt;
    return picture;
}

}  // namespace dravik

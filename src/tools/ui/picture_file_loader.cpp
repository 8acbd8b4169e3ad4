/*
 * Reads a picture file in one of the gallery's formats and copies its pixels into a cDIBSection,
 * leaving the picture unset on failure.
 */
#include "tools/ui/picture_file_loader.h"

#include "platform/ui/picture_file_reader.h"

namespace dravik {

std::vector<QByteArray> gallery_picture_formats() { return {"jpeg", "gif", "bmp"}; }

loaded_picture load_picture_file(const std::string& path, const std::atomic<bool>* stop) {
    picture_read read = read_picture_file(path, gallery_picture_formats(), stop);
    loaded_picture loaded;
    // Moved before the null test, so a refused file still returns its reason.
    loaded.refusal = std::move(read.refusal);
    const QImage image = read.image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return loaded;
    cDIBSection picture;
    // The stride is in pixels: 400 bytes a line make 100.
    picture.CreateFromPicture({image.width(), image.height(), reinterpret_cast<const std::uint32_t*>(image.constBits()),
                               static_cast<std::size_t>(image.bytesPerLine()) / 4});
    if (picture.has_pixels()) loaded.picture = std::move(picture);
    return loaded;
}

}  // namespace dravik

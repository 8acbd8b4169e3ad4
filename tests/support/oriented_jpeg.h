// JPEG files as phones and cameras store them: the picture as the sensor saw it, with an EXIF
// orientation tag saying how to turn it upright, written here by hand as an APP1 segment right
// after the start marker. The picture is drawn in four coloured quarters, so a turn or a mirror
// shows in which colour comes first. Needs the program's JPEG writer (dravik_shared).
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "shared/dib_section.h"
#include "shared/jpeg_writer.h"

namespace dravik::testing {

struct quarter_colours {
    std::uint32_t top_left = 0xFF0000;  // 0xRRGGBB
    std::uint32_t top_right = 0x00FF00;
    std::uint32_t bottom_left = 0x0000FF;
    std::uint32_t bottom_right = 0xFFFFFF;
};

// The bytes of a TIFF block as EXIF holds it: a header in either byte order, and one directory
// with the orientation entry (tag 0x0112, a 16-bit value) and no next directory.
inline std::string orientation_tiff(std::uint16_t orientation, bool big_endian = true) {
    std::string tiff;
    const auto put16 = [&](std::uint16_t value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
        tiff += big_endian ? std::string{high, low} : std::string{low, high};
    };
    const auto put32 = [&](std::uint32_t value) {
        if (big_endian) {
            put16(static_cast<std::uint16_t>(value >> 16));
            put16(static_cast<std::uint16_t>(value));
        } else {
            put16(static_cast<std::uint16_t>(value));
            put16(static_cast<std::uint16_t>(value >> 16));
        }
    };
    tiff += big_endian ? "MM" : "II";
    put16(42);
    put32(8);  // the directory follows the header
    put16(1);  // one entry
    put16(0x0112);
    put16(3);  // SHORT
    put32(1);
    put16(orientation);
    put16(0);  // the value's unused half
    put32(0);  // no next directory
    return tiff;
}

// `jpeg` with an APP1 segment holding "Exif", two NULs and `tiff` after its start marker.
inline std::string with_exif(const std::string& jpeg, const std::string& tiff) {
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    const std::size_t length = body.size() + 2;
    const std::string segment = std::string("\xFF\xE1", 2) + static_cast<char>(length >> 8) +
                                static_cast<char>(length & 0xFF) + body;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

// Writes a `width` × `height` JPEG of four coloured quarters at `path` and answers its bytes.
inline std::string quarter_jpeg(const std::string& path, int width, int height, const quarter_colours& colours = {}) {
    cDIBSection picture;
    picture.Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const std::uint32_t rgb = bottom ? (right ? colours.bottom_right : colours.bottom_left)
                                             : (right ? colours.top_right : colours.top_left);
            // Rows lie bottom up, each pixel blue, green, red.
            std::uint8_t* pixel = picture.DIBSectionBitsPtr() + (height - 1 - y) * picture.BytesPerScanLine() + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(rgb);
            pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = static_cast<std::uint8_t>(rgb >> 16);
        }
    save_dib_to_jpeg(picture, path, 95);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same picture with `tiff` as its EXIF block, written at `path`.
inline void oriented_jpeg(const std::string& path, int width, int height, const std::string& tiff) {
    const std::string plain = quarter_jpeg(path, width, height);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << with_exif(plain, tiff);
}

}  // namespace dravik::testing

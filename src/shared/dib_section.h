// An in-memory 24-bit picture buffer in the layout of a bottom-up device-independent bitmap:
// the first row in memory is the bottom row of the picture, each pixel is blue, green, red, and
// every row is padded to a multiple of four bytes. The table and gallery generators draw or load
// a picture into it, resample it and write it as a JPEG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dravik {

// A picture handed over by its owner: top-down rows of 32-bit 0xAARRGGBB pixels (the layout of
// an RGB32 or ARGB32 image), `pixels_per_line` apart.
struct picture_pixels {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::uint32_t* pixels = nullptr;
    std::size_t pixels_per_line = 0;
};

class cDIBSection {
public:
    // Makes a zero-filled buffer of that size; false (and an empty buffer) for a width or height
    // below 1 or a size that cannot be allocated.
    bool Create(std::int32_t lWidth, std::int32_t lHeight);
    // Makes a buffer of the picture's size holding its pixels; leaves it empty when Create fails.
    void CreateFromPicture(const picture_pixels& picture);
    // Releases the pixels. Width and Height keep the size last asked for, as the header does.
    void ClearUp();

    // 3 × Width rounded up to a multiple of 4.
    std::int32_t BytesPerScanLine() const { return bytes_per_scan_line(width_); }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // The first pixel byte (bottom row, leftmost pixel); null when the buffer is empty.
    std::uint8_t* DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
    const std::uint8_t* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
    bool has_pixels() const { return !bits_.empty(); }

    // A new buffer of the given size (height first) holding this picture resampled bilinearly,
    // or a byte-for-byte copy at the same size; nothing when the new buffer cannot be made or
    // this one is empty.
    std::optional<cDIBSection> Resample(std::int32_t lNewHeight, std::int32_t lNewWidth) const;

    static std::int32_t bytes_per_scan_line(std::int32_t width) { return (3 * width + 3) & ~3; }

private:
    void ResampleBilinear(cDIBSection& target) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> bits_;
};

}  // namespace dravik

#include "shared/dib_section.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace dravik {

namespace {

// The image-size field of the bitmap header is 32 bits; larger buffers are refused, not attempted.
constexpr std::uint64_t largest_buffer = std::numeric_limits<std::int32_t>::max();

// One resampling position: the source index, its neighbour (the same index at the last column or
// row, so a 1-pixel source repeats its edge and nothing past the source is read) and the weight.
struct sample {
    std::int32_t index;
    std::int32_t next;
    double fraction;
};

// Position i of the target on a source of `source_size`, with the step rounded to a 32-bit float
// and each position rounded to one as well: the arithmetic that the stored pictures were made with.
sample sample_at(float step, std::int32_t i, std::int32_t source_size) {
    const float position = static_cast<float>(static_cast<double>(step) * i);
    const auto index = std::min(static_cast<std::int32_t>(std::floor(position)), source_size - 1);
    const float fraction = static_cast<float>(position - static_cast<float>(index));
    return {index, std::min(index + 1, source_size - 1), fraction};
}

float step_for(std::int32_t source_size, std::int32_t target_size) {
    return static_cast<float>(static_cast<double>(source_size - 1) / target_size);
}

// Nearest integer with a half going to the even neighbour (the default rounding mode).
double round_even(double value) { return std::nearbyint(value); }

}  // namespace

bool cDIBSection::Create(std::int32_t lWidth, std::int32_t lHeight) {
    ClearUp();
    width_ = lWidth;
    height_ = lHeight;
    if (lWidth < 1 || lHeight < 1 || lWidth > (std::numeric_limits<std::int32_t>::max() - 3) / 3) return false;
    const std::uint64_t size = static_cast<std::uint64_t>(BytesPerScanLine()) * static_cast<std::uint64_t>(lHeight);
    if (size > largest_buffer) return false;
    try {
        bits_.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        bits_.clear();
        return false;
    }
    return true;
}

void cDIBSection::CreateFromPicture(const picture_pixels& picture) {
    if (!picture.pixels || picture.pixels_per_line < static_cast<std::size_t>(std::max(picture.width, 0)) ||
        !Create(picture.width, picture.height))
        return;
    const std::int32_t stride = BytesPerScanLine();
    for (std::int32_t y = 0; y < height_; ++y) {
        const std::uint32_t* source = picture.pixels + static_cast<std::size_t>(y) * picture.pixels_per_line;
        std::uint8_t* row = bits_.data() + static_cast<std::size_t>(height_ - 1 - y) * stride;
        for (std::int32_t x = 0; x < width_; ++x) {
            const std::uint32_t pixel = source[x];
            row[3 * x] = static_cast<std::uint8_t>(pixel);
            row[3 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
}

void cDIBSection::ClearUp() {
    bits_.clear();
    bits_.shrink_to_fit();
}

std::optional<cDIBSection> cDIBSection::Resample(std::int32_t lNewHeight, std::int32_t lNewWidth) const {
    if (!has_pixels()) return std::nullopt;
    cDIBSection target;
    if (!target.Create(lNewWidth, lNewHeight)) return std::nullopt;
    if (lNewWidth == width_ && lNewHeight == height_) target.bits_ = bits_;
    else ResampleBilinear(target);
    return target;
}

void cDIBSection::ResampleBilinear(cDIBSection& target) const {
    const std::int32_t source_stride = BytesPerScanLine();
    const std::int32_t target_stride = target.BytesPerScanLine();
    const float step_x = step_for(width_, target.width_);
    const float step_y = step_for(height_, target.height_);

    std::vector<sample> columns(static_cast<std::size_t>(target.width_));
    for (std::int32_t x = 0; x < target.width_; ++x) columns[x] = sample_at(step_x, x, width_);

    for (std::int32_t y = 0; y < target.height_; ++y) {
        const sample row = sample_at(step_y, y, height_);
        const std::uint8_t* lower = bits_.data() + static_cast<std::size_t>(row.index) * source_stride;
        const std::uint8_t* upper = bits_.data() + static_cast<std::size_t>(row.next) * source_stride;
        std::uint8_t* out = target.bits_.data() + static_cast<std::size_t>(y) * target_stride;
        const double keep_y = 1.0 - row.fraction;
        for (std::int32_t x = 0; x < target.width_; ++x) {
            const sample& column = columns[x];
            const std::size_t left_at = 3 * static_cast<std::size_t>(column.index);
            const std::size_t right_at = 3 * static_cast<std::size_t>(column.next);
            const double keep_x = 1.0 - column.fraction;
            for (std::size_t k = 0; k < 3; ++k) {
                // Down the two source columns first, then across, each rounded on its own.
                const double left = round_even(keep_y * lower[left_at + k] + row.fraction * upper[left_at + k]);
                const double right = round_even(keep_y * lower[right_at + k] + row.fraction * upper[right_at + k]);
                const double value = round_even(keep_x * left + column.fraction * right);
                out[3 * x + k] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
            }
        }
    }
}

}  // namespace dravik

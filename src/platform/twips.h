// Window positions and sizes are designed in twips (1/1440 inch); the screen counts 15 twips to
// a pixel, as at 96 dots per inch.
#pragma once

#include <QRect>

#include <cmath>

namespace dravik {

inline constexpr float twips_per_pixel = 15;

inline int twips_to_pixels(float twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

inline float pixels_to_twips(float pixels) { return pixels * twips_per_pixel; }

inline QRect rect_from_twips(float left, float top, float width, float height) {
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height)};
}

}  // namespace dravik

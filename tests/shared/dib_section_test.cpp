#include "shared/dib_section.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dravik {
namespace {

// Sets all three bytes of pixel x in storage row y (row 0 is the bottom of the picture).
void set_grey(cDIBSection& dib, int x, int y, std::uint8_t value) {
    std::uint8_t* p = dib.DIBSectionBitsPtr() + y * dib.BytesPerScanLine() + 3 * x;
    p[0] = p[1] = p[2] = value;
}

std::vector<int> row_values(const cDIBSection& dib, int y, int byte = 0) {
    std::vector<int> values;
    for (int x = 0; x < dib.Width(); ++x) values.push_back(dib.DIBSectionBitsPtr()[y * dib.BytesPerScanLine() + 3 * x + byte]);
    return values;
}

// A buffer whose rows are all equal, with one grey value per column.
cDIBSection columns(std::vector<std::uint8_t> values, int height) {
    cDIBSection dib;
    EXPECT_TRUE(dib.Create(static_cast<int>(values.size()), height));
    for (int y = 0; y < height; ++y)
        for (std::size_t x = 0; x < values.size(); ++x) set_grey(dib, static_cast<int>(x), y, values[x]);
    return dib;
}

TEST(dib_section, rows_are_padded_to_four_bytes) {
    const int widths[] = {1, 2, 3, 4, 5};
    const int expected[] = {4, 8, 12, 12, 16};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cDIBSection::bytes_per_scan_line(widths[i]), expected[i]);
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    EXPECT_EQ(dib.BytesPerScanLine(), 16);
    EXPECT_EQ(dib.Width(), 5);
    EXPECT_EQ(dib.Height(), 3);
}

TEST(dib_section, sizes_that_cannot_be_made) {
    cDIBSection dib;
    EXPECT_FALSE(dib.Create(0, 10));
    EXPECT_FALSE(dib.has_pixels());
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
    EXPECT_FALSE(dib.Create(10, -1));
    EXPECT_FALSE(dib.Create(1 << 30, 1));
    EXPECT_FALSE(dib.Create(100000, 100000));
    EXPECT_FALSE(dib.Resample(10, 10).has_value());  // nothing to resample
    ASSERT_TRUE(dib.Create(2, 2));
    EXPECT_FALSE(dib.Resample(0, 10).has_value());
}

TEST(dib_section, picture_is_stored_bottom_up_blue_green_red) {
    // Top-down 0xAARRGGBB, two pixels a line with one spare pixel of stride.
    const std::uint32_t pixels[] = {0xFF102030, 0xFF405060, 0xDEADBEEF,
                                    0xFFA0B0C0, 0xFFD0E0F0, 0xDEADBEEF};
    cDIBSection dib;
    dib.CreateFromPicture({2, 2, pixels, 3});
    ASSERT_TRUE(dib.has_pixels());
    const std::uint8_t* bits = dib.DIBSectionBitsPtr();
    const std::uint8_t bottom[] = {0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0};
    const std::uint8_t top[] = {0x30, 0x20, 0x10, 0x60, 0x50, 0x40};
    EXPECT_EQ(std::memcmp(bits, bottom, 6), 0);
    EXPECT_EQ(std::memcmp(bits + dib.BytesPerScanLine(), top, 6), 0);
}

TEST(dib_section, resample_takes_the_height_first) {
    cDIBSection dib = columns({0, 100}, 2);
    std::optional<cDIBSection> out = dib.Resample(30, 40);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->Width(), 40);
    EXPECT_EQ(out->Height(), 30);
}

TEST(dib_section, same_size_is_a_byte_for_byte_copy) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 2));
    for (int i = 0; i < dib.BytesPerScanLine() * 2; ++i) dib.DIBSectionBitsPtr()[i] = static_cast<std::uint8_t>(i * 37);
    std::optional<cDIBSection> out = dib.Resample(2, 3);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(std::memcmp(out->DIBSectionBitsPtr(), dib.DIBSectionBitsPtr(), dib.BytesPerScanLine() * 2), 0);
    EXPECT_NE(out->DIBSectionBitsPtr(), dib.DIBSectionBitsPtr());
}

TEST(dib_section, enlarging_two_by_two_never_reaches_the_last_column) {
    std::optional<cDIBSection> out = columns({0, 100}, 2).Resample(4, 4);
    ASSERT_TRUE(out.has_value());
    for (int y = 0; y < 4; ++y)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(row_values(*out, y, k), (std::vector<int>{0, 25, 50, 75})) << y;
}

TEST(dib_section, shrinking_steps_one_and_a_half) {
    std::optional<cDIBSection> out = columns({0, 40, 80, 120}, 2).Resample(1, 2);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(row_values(*out, 0), (std::vector<int>{0, 60}));
}

TEST(dib_section, halves_round_to_even) {
    // 2 → 4 columns samples at 0, 0.25, 0.5, 0.75: the third blends the two sources equally.
    EXPECT_EQ(row_values(*columns({10, 11}, 2).Resample(2, 4), 0)[2], 10);
    EXPECT_EQ(row_values(*columns({11, 12}, 2).Resample(2, 4), 0)[2], 12);
}

TEST(dib_section, rows_blend_down_before_across) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    set_grey(dib, 0, 0, 0);
    set_grey(dib, 1, 0, 0);
    set_grey(dib, 0, 1, 200);
    set_grey(dib, 1, 1, 200);
    std::optional<cDIBSection> out = dib.Resample(4, 2);
    ASSERT_TRUE(out.has_value());
    for (int y = 0; y < 4; ++y) EXPECT_EQ(row_values(*out, y), (std::vector<int>(2, 50 * y))) << y;
}

TEST(dib_section, one_pixel_sources_repeat_their_edge) {
    // Under the address sanitizer a read past the one column or row would stop the test.
    std::optional<cDIBSection> wide = columns({77}, 3).Resample(5, 7);
    ASSERT_TRUE(wide.has_value());
    for (int y = 0; y < 5; ++y) EXPECT_EQ(row_values(*wide, y), std::vector<int>(7, 77));

    std::optional<cDIBSection> high = columns({10, 20, 30, 40}, 1).Resample(3, 4);
    ASSERT_TRUE(high.has_value());
    for (int y = 0; y < 3; ++y) EXPECT_EQ(row_values(*high, y), (std::vector<int>{10, 18, 25, 32})) << y;

    std::optional<cDIBSection> dot = columns({5}, 1).Resample(2, 2);
    ASSERT_TRUE(dot.has_value());
    EXPECT_EQ(row_values(*dot, 1), (std::vector<int>{5, 5}));
}

TEST(dib_section, padding_of_the_target_is_left_zero) {
    std::optional<cDIBSection> out = columns({255, 255}, 2).Resample(2, 3);
    ASSERT_TRUE(out.has_value());
    ASSERT_EQ(out->BytesPerScanLine(), 12);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(row_values(*out, y), std::vector<int>(3, 255));
        for (int b = 9; b < 12; ++b) EXPECT_EQ(out->DIBSectionBitsPtr()[y * 12 + b], 0);
    }
}

}  // namespace
}  // namespace dravik

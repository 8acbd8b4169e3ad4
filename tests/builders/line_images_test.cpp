/*
 * Checks that save_line_images turns a template picture from the program folder into a bitmap in
 * an output folder, coloured by the line's fields. The tests read the result back twice, as a
 * decoded picture and as raw bytes, and compare it with the template. Solid lines give one bitmap,
 * while dotted ones also bring a helper GIF along. The last test shows that a failed check leaves
 * the output folder empty.
 */
#include "builders/line_images.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <filesystem>

#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// Its three channels differ, so a swap of red and blue in the blending would change the expected
// pixels.
constexpr colour_value base = 0xF0E0D0;  // red D0, green E0, blue F0

// Copies four bytes in the machine's own order, so the result is right on a little-endian machine.
// Nothing checks the range: `at` + 4 must lie within `bytes`.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

TEST(line_images, solid_writes_a_24_bit_bitmap_of_the_template_size_with_the_colour_at_the_origin) {
    temp_folder out;
    const line_fields solid{line_style::solid, line_alignment::horizontal, "100", "100", "FF0000"};
    const line_images_written written = save_line_images(DRAVIK_PROGRAM_DATA, out.path(), solid, base);
    ASSERT_EQ(written.error, "");
    const std::string path = out.file("sngdot_FF0000.bmp");
    EXPECT_EQ(written.files, std::vector<std::string>{path});
    // This GIF belongs to the dotted style, so a solid line must not leave it behind.
    EXPECT_FALSE(std::filesystem::exists(out.file("hvnodot.gif")));
    const QImage template_image(QString::fromUtf8(DRAVIK_PROGRAM_DATA "/tabledesigner/single_dot.gif"));
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), template_image.size());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    const std::string bytes = read_file_bytes(path);
    // 54 bytes of headers and at least one row padded to 4 bytes make 58, which also keeps the
    // reads below in range.
    ASSERT_GE(bytes.size(), 58u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes[28], 24);                         // bits per pixel
    // The four bytes at offset 10 of a bitmap file tell where its pixel data starts.
    const std::size_t pixels = le32(bytes, 10);
    EXPECT_EQ(bytes.substr(pixels, 3), std::string("\x00\x00\xff", 3));  // blue, green, red
}

TEST(line_images, dotted_sets_the_second_row_and_lays_the_template_over_the_base_colour) {
    temp_folder out;
    // The default fields mean a dotted line in #404040, as the file name and the pixel value 64
    // below show.
    const line_fields dotted{};
    const line_images_written written = save_line_images(DRAVIK_PROGRAM_DATA, out.path(), dotted, base);
    ASSERT_EQ(written.error, "");
    // Converted to ARGB so that the transparency of the GIF can be read for each pixel.
    const QImage template_image = QImage(QString::fromUtf8(DRAVIK_PROGRAM_DATA "/tabledesigner/ndot.gif"))
                                      .convertToFormat(QImage::Format_ARGB32);
    const QImage image(QString::fromStdString(out.file("dot_#404040.bmp")));
    ASSERT_EQ(image.size(), template_image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb over = template_image.pixel(x, y);
            const int a = qAlpha(over);
            // Adding 127 before dividing by 255 rounds to the nearest value. An alpha of 255 gives
            // the template's channel and 0 gives the base's; with alpha 128, 0 over 208 gives
            // (26416 + 127) / 255 = 104.
            const auto blend = [a](int top, int under) { return (top * a + under * (255 - a) + 127) / 255; };
            // Only the pixel in the first column of the second row takes the line's colour; the
            // others are the template laid over the base.
            const QRgb expected = (x == 0 && y == 1)
                                      ? qRgb(64, 64, 64)
                                      : qRgb(blend(qRed(over), 0xD0), blend(qGreen(over), 0xE0), blend(qBlue(over), 0xF0));
            // The mask drops the alpha byte and compares the three colour channels alone.
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << "," << y;
        }
    EXPECT_EQ(read_file_bytes(out.file("hvnodot.gif")), read_file_bytes(DRAVIK_PROGRAM_DATA "/tabledesigner/hvnodot.gif"));
}

TEST(line_images, an_unreadable_colour_gives_a_black_pixel_in_a_file_named_as_typed) {
    temp_folder out;
    // "red" is not a hexadecimal value. Saving still succeeds, with black in the pixel and the
    // typed word in the name.
    const line_fields red{line_style::solid, line_alignment::horizontal, "1", "1", "red"};
    ASSERT_EQ(save_line_images(DRAVIK_PROGRAM_DATA, out.path(), red, base).error, "");
    EXPECT_EQ(QImage(QString::fromStdString(out.file("sngdot_red.bmp"))).pixel(0, 0), qRgb(0, 0, 0));
}

TEST(line_images, nothing_is_written_when_folder_colour_or_template_is_wrong) {
    temp_folder out;
    const line_fields dotted{};
    EXPECT_EQ(save_line_images(DRAVIK_PROGRAM_DATA, out.path() + "none", dotted, base).error,
              "Error: Output Directory of Images  " + out.path() + "none does not exist or is invalid !");
    EXPECT_NE(save_line_images(DRAVIK_PROGRAM_DATA, "", dotted, base).error, "");
    // The typed colour becomes part of the file name, where a slash would point into another
    // folder.
    const line_fields slash{line_style::dotted, line_alignment::horizontal, "1", "1", "a/b"};
    EXPECT_NE(save_line_images(DRAVIK_PROGRAM_DATA, out.path(), slash, base).error, "");

    // Works on a copy of the program folder, because the test removes one of its files.
    testing::program_folder_copy home;
    std::filesystem::remove(home.folder() + "tabledesigner/hvnodot.gif");
    const std::string error = save_line_images(home.folder(), out.path(), dotted, base).error;
    EXPECT_NE(error.find("hvnodot.gif"), std::string::npos);
    // The bitmap's own template was still there, so an empty folder shows that the missing GIF was
    // noticed before the bitmap was written.
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
}  // namespace dravik

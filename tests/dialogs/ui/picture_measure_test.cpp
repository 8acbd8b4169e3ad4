// The image dialog measures a picture as browsers show it: a photo stored 400 × 300 on its side,
// with an orientation that turns it a quarter, is 300 × 400; an absurd, doubled or misplaced tag
// is read as browsers read it. The measure is the decoded picture's size, from the header alone.
#include "dialogs/ui/picture_measure.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/ui/picture_file_reader.h"
#include "support/oriented_jpeg.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::orientation_tiff;

constexpr int stored_width = 400;
constexpr int stored_height = 300;

std::string with_bytes(std::string tiff, std::size_t at, const std::string& bytes) {
    return tiff.replace(at, bytes.size(), bytes);
}

// A directory of two orientation entries, in big-endian order.
std::string two_orientations(char first, char second) {
    std::string tiff = orientation_tiff(static_cast<std::uint16_t>(first));
    tiff[9] = 2;  // two entries
    const std::string entry = tiff.substr(10, 12);
    std::string later = entry;
    later[9] = second;
    return tiff.substr(0, 22) + later + tiff.substr(22);
}

struct measure_case {
    std::string name;
    std::string tiff;  // the EXIF block; "" for a file without one
    bool turned;
    std::string stray = "";  // bytes between the start marker and the EXIF segment, which the JPEG library passes over
};

std::vector<measure_case> measure_cases() {
    std::vector<measure_case> cases;
    for (const bool big_endian : {true, false})
        for (std::uint16_t orientation = 1; orientation <= 8; ++orientation)
            cases.push_back({std::to_string(orientation) + (big_endian ? " Motorola" : " Intel"),
                             orientation_tiff(orientation, big_endian), orientation >= 5});
    const std::vector<measure_case> broken{
        {"orientation 0", orientation_tiff(0), false},
        {"orientation 9", orientation_tiff(9), false},
        {"orientation 65535", orientation_tiff(65535), false},
        {"two tags, the turning one first", two_orientations(6, 1), true},
        {"two tags, the plain one first", two_orientations(1, 6), false},
        {"a directory outside the block", with_bytes(orientation_tiff(6), 4, std::string("\x7F\xFF\xFF\xF0", 4)), false},
        {"a directory just past the block", with_bytes(orientation_tiff(6), 4, std::string("\0\0\0\x1A", 4)), false},
        {"cut inside its entry", orientation_tiff(6).substr(0, 12), false},
        {"65535 entries announced, one there", with_bytes(orientation_tiff(6), 8, "\xFF\xFF"), true},
        {"no byte order", with_bytes(orientation_tiff(6), 0, "XX"), false},
        {"no EXIF", "", false},
        {"four stray bytes before the EXIF segment", orientation_tiff(6), true, std::string("\xFF\x00\x00\x26", 4)},
        {"fill and stray bytes before the EXIF segment", orientation_tiff(8), true, std::string("\xFF\xFF\x00\x7F\xFF", 5)},
    };
    cases.insert(cases.end(), broken.begin(), broken.end());
    return cases;
}

TEST(picture_measure, jpegs_are_measured_as_they_are_seen_and_as_the_gallery_reads_them) {
    for (const measure_case& c : measure_cases()) {
        SCOPED_TRACE(c.name);
        testing::temp_folder folder;
        const std::string path = folder.file("photo.jpg");
        if (c.tiff.empty()) testing::quarter_jpeg(path, stored_width, stored_height);
        else testing::oriented_jpeg(path, stored_width, stored_height, c.tiff);
        if (!c.stray.empty()) {
            std::string bytes = testing::read_file_bytes(path);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.insert(2, c.stray);
        }
        const QSize seen = c.turned ? QSize(stored_height, stored_width) : QSize(stored_width, stored_height);
        EXPECT_EQ(measure_picture(QString::fromStdString(path)), seen);
        EXPECT_EQ(read_picture_file(path).image.size(), seen) << "the gallery's reading";
    }
}

TEST(picture_measure, other_files_are_measured_or_give_nothing) {
    testing::temp_folder folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string png = folder.file("a picture.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(png), "PNG"));
    const std::string png_named_jpg = folder.file("png.jpg");
    ASSERT_TRUE(picture.save(QString::fromStdString(png_named_jpg), "PNG"));
    const std::string gif = std::string(DRAVIK_TEST_DATA) + "/dialogs/tiny.gif";
    // A JPEG's start and then 2 GB of nothing, as a sparse file: its header never ends.
    const std::string endless = folder.write("endless.jpg", std::string("\xFF\xD8", 2));
    std::filesystem::resize_file(endless, std::uintmax_t{2} << 30);
    const std::string pipe = folder.file("pipe.jpg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        std::optional<QSize> size;
    } cases[] = {
        {"a PNG", png, QSize(40, 30)},
        {"a PNG named .jpg", png_named_jpg, QSize(40, 30)},
        {"a GIF", gif, QSize(3, 2)},
        {"text", folder.write("notes.jpg", "just text\n"), std::nullopt},
        {"a JPEG start and nothing more", folder.write("cut.jpg", std::string("\xFF\xD8\xFF", 3)), std::nullopt},
        {"a header without end", endless, std::nullopt},
        {"a missing file", folder.file("missing.jpg"), std::nullopt},
        {"a folder", folder.path(), std::nullopt},
        {"a named pipe with no writer", pipe, std::nullopt},
        {"no name", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(measure_picture(QString::fromStdString(c.path)), c.size) << c.name;
}

}  // namespace
}  // namespace dravik

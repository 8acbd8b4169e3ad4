// Pictures are read turned as their EXIF orientation says, as browsers show them: the loaded
// buffer, the thumbnail a gallery run makes of it and the wizard's preview all stand upright; an
// absurd value, or a tag cut short or out of its block, leaves the picture as stored.
#include "tools/ui/picture_file_loader.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/ui/picture_file_reader.h"
#include "support/oriented_jpeg.h"
#include "support/temp_folder.h"
#include "tools/thumbnail_gallery.h"

namespace dravik {
namespace {

using testing::orientation_tiff;

// Stored 200 × 120: red top left, green top right, blue bottom left, white bottom right.
constexpr int stored_width = 200;
constexpr int stored_height = 120;

struct orientation_case {
    const char* name;
    std::string tiff;  // the EXIF block; none for a file without one
    bool turned;       // shown 120 × 200
    std::uint32_t top_left;
};

std::string with_bytes(std::string tiff, std::size_t at, std::string bytes) { return tiff.replace(at, bytes.size(), bytes); }

const orientation_case cases[] = {
    {"1: as stored", orientation_tiff(1), false, 0xFF0000},
    {"2: mirrored", orientation_tiff(2), false, 0x00FF00},
    {"3: turned half round", orientation_tiff(3), false, 0xFFFFFF},
    {"4: flipped", orientation_tiff(4), false, 0x0000FF},
    {"5: mirrored and turned", orientation_tiff(5), true, 0xFF0000},
    {"6: a phone held upright", orientation_tiff(6), true, 0x0000FF},
    {"6, in Intel byte order", orientation_tiff(6, false), true, 0x0000FF},
    {"7: flipped and turned", orientation_tiff(7), true, 0xFFFFFF},
    {"8: turned the other way", orientation_tiff(8), true, 0x00FF00},
    {"no EXIF", "", false, 0xFF0000},
    {"orientation 0", orientation_tiff(0), false, 0xFF0000},
    {"orientation 9", orientation_tiff(9), false, 0xFF0000},
    {"orientation 65535", orientation_tiff(65535), false, 0xFF0000},
    {"cut inside its entry", orientation_tiff(6).substr(0, 12), false, 0xFF0000},
    {"a directory past the block's end", with_bytes(orientation_tiff(6), 4, std::string("\x7F\xFF\xFF\xF0", 4)), false,
     0xFF0000},
    // Read as a browser reads it: the entries there are read, and the orientation is among them.
    {"65535 entries announced, one there", with_bytes(orientation_tiff(6), 8, "\xFF\xFF"), true, 0x0000FF},
    {"no byte order", with_bytes(orientation_tiff(6), 0, "XX"), false, 0xFF0000},
};

// Within what JPEG's loss leaves of a flat colour.
void expect_colour(QRgb seen, std::uint32_t expected) {
    EXPECT_NEAR(qRed(seen), static_cast<int>(expected >> 16 & 0xFF), 40);
    EXPECT_NEAR(qGreen(seen), static_cast<int>(expected >> 8 & 0xFF), 40);
    EXPECT_NEAR(qBlue(seen), static_cast<int>(expected & 0xFF), 40);
}

QRgb top_left_of(const cDIBSection& picture) {
    const std::uint8_t* bgr = picture.DIBSectionBitsPtr() + (picture.Height() - 1) * picture.BytesPerScanLine();
    return qRgb(bgr[2], bgr[1], bgr[0]);
}

TEST(picture_orientation, buffer_thumbnail_and_preview_stand_as_the_tag_says) {
    for (const orientation_case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::temp_folder folder;
        const std::string path = folder.file("photo.jpg");
        if (c.tiff.empty()) testing::quarter_jpeg(path, stored_width, stored_height);
        else testing::oriented_jpeg(path, stored_width, stored_height, c.tiff);
        const int width = c.turned ? stored_height : stored_width;
        const int height = c.turned ? stored_width : stored_height;

        const std::optional<cDIBSection> loaded = load_picture_file(path).picture;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Width(), width);
        EXPECT_EQ(loaded->Height(), height);
        expect_colour(top_left_of(*loaded), c.top_left);

        const QImage preview = read_picture_file(path).image;
        EXPECT_EQ(preview.size(), QSize(width, height));
        expect_colour(preview.pixel(0, 0), c.top_left);

        gallery_settings settings;
        settings.images = {path};
        settings.thumbnails_folder = settings.page_folder = folder.path();
        settings.pages = false;
        EXPECT_EQ(gallery_run_message(make_gallery(settings, {load_picture_file})), "");
        const QImage thumbnail(QString::fromStdString(folder.file("thumb_photo.jpg")));
        EXPECT_EQ(thumbnail.size(), QSize(width / 5, height / 5));
        expect_colour(thumbnail.pixel(0, 0), c.top_left);
    }
}

}  // namespace
}  // namespace dravik

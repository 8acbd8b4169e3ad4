/*
 * Saves DIB buffers with save_dib_to_jpeg into temporary folders and decodes the files again with
 * libjpeg, so that pixels are compared, not file bytes. The buffers hold their rows bottom-up with
 * blue first, the decoded pictures top-down with red first, and the comparisons have to turn both
 * round. The failure tests look at the thrown jpeg_save_error and mostly also at what is left on
 * disk. The others replace an existing file and check what must outlive the replacement.
 */
#include "shared/jpeg_writer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <jpeglib.h>

#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// Rows follow each other without padding, red first, so pixel x of a row starts at byte (row *
// width + x) * 3.
struct decoded {
    int width = 0;
    int height = 0;
    int components = 0;
    std::vector<std::uint8_t> rgb;  // top-down rows
};

// Needs a complete JPEG: libjpeg's standard error handler ends the process on a fatal error, so
// damaged bytes stop the whole test program, not one test.
decoded decode(const std::string& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before the decompressor is created, since creation can
    // already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory, so the string must stay alive until decoding is
    // finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Belongs between these two calls: reading the header sets a default colour space, and
    // starting the decompression fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output sizes are valid only once decompression has started.
    decoded out{static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                info.output_components, {}};
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines moves output_scanline on, which both picks the next row here and
        // ends the loop.
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

// A picture with a different colour in each quadrant, smooth inside each, so that orientation,
// the order of the colour bytes and the row padding all show in the decoded pixels.
cDIBSection quadrants(int width, int height) {
    cDIBSection dib;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(dib.Create(width, height));
    for (int y = 0; y < height; ++y) {
        const int top_row = height - 1 - y;  // storage row y is picture row height-1-y
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by BytesPerScanLine, not by 3 * width: at width 37 the pixels take
            // 111 bytes and the row 112.
            std::uint8_t* p = dib.DIBSectionBitsPtr() + y * dib.BytesPerScanLine() + 3 * x;
            const bool right = x >= width / 2, bottom = top_row >= height / 2;
            // As red, green, blue the quadrants are (30, 40, 60) top left, (220, 40, 180) top
            // right, (30, 200, 180) bottom left and (220, 200, 60) bottom right. No two are alike,
            // so a mirrored picture cannot pass.
            const std::uint8_t red = right ? 220 : 30, green = bottom ? 200 : 40, blue = (right != bottom) ? 180 : 60;
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
    return dib;
}

TEST(jpeg_writer, written_file_decodes_to_the_buffer) {
    temp_folder folder;
    const int width = 37, height = 21;  // rows padded by one byte
    cDIBSection dib = quadrants(width, height);
    ASSERT_TRUE(save_dib_to_jpeg(dib, folder.file("q.jpg"), 100));
    decoded image = decode(read_file_bytes(folder.file("q.jpg")));
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    ASSERT_EQ(image.components, 3);
    int worst = 0;
    // With 37 by 21 pixels the edges lie at column 18 and row 10, so columns 16 to 20 and rows 8
    // to 12 are left out.
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Pixels next to a quadrant edge blur; compare the inside of each quadrant.
            if (std::abs(x - width / 2) < 3 || std::abs(row - height / 2) < 3) continue;
            const std::uint8_t* want = dib.DIBSectionBitsPtr() + (height - 1 - row) * dib.BytesPerScanLine() + 3 * x;
            const std::uint8_t* got = image.rgb.data() + (row * width + x) * 3;
            // The index 2 - c pairs red first in the decoded pixel with red last in the buffer.
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(got[c]) - int(want[2 - c])));
        }
    }
    EXPECT_LE(worst, 6);
}

// Hard edges between two colours, as the table corners draw them: at quality 100 every pixel,
// the edge included, comes back close, which halved colour planes do not give.
TEST(jpeg_writer, hard_colour_edges_survive_quality_100) {
    struct {
        const char* name;
        std::uint8_t inside[3];  // red, green, blue
        std::uint8_t outside[3];
    } const cases[] = {{"red on white", {255, 0, 0}, {255, 255, 255}}, {"green on red", {0, 255, 0}, {255, 0, 0}}};
    temp_folder folder;
    for (const auto& c : cases) {
        const int size = 35;
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(size, size));
        for (int row = 0; row < size; ++row)
            for (int x = 0; x < size; ++x) {
                // A quarter disc around the top left corner, measured at pixel centres. In the top
                // row even x = 34 is inside (1190.25 + 0.25 against 1225), while the bottom right
                // pixel, at 2380.5, is outside.
                const bool inside = (x + 0.5) * (x + 0.5) + (row + 0.5) * (row + 0.5) <= size * size;
                const std::uint8_t* rgb = inside ? c.inside : c.outside;
                std::uint8_t* p = dib.DIBSectionBitsPtr() + (size - 1 - row) * dib.BytesPerScanLine() + 3 * x;
                p[0] = rgb[2];
                p[1] = rgb[1];
                p[2] = rgb[0];
            }
        ASSERT_TRUE(save_dib_to_jpeg(dib, folder.file("edge.jpg"), 100));
        const decoded image = decode(read_file_bytes(folder.file("edge.jpg")));
        int worst = 0;
        for (int row = 0; row < size; ++row)
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* want = dib.DIBSectionBitsPtr() + (size - 1 - row) * dib.BytesPerScanLine() + 3 * x;
                const std::uint8_t* got = image.rgb.data() + (row * size + x) * 3;
                for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(got[k]) - int(want[2 - k])));
            }
        // Tighter than the 6 allowed for the quadrants, although no edge pixel is left out here.
        EXPECT_LE(worst, 4) << c.name;
    }
}

TEST(jpeg_writer, quality_changes_the_file) {
    temp_folder folder;
    cDIBSection dib = quadrants(64, 64);
    ASSERT_TRUE(save_dib_to_jpeg(dib, folder.file("low.jpg"), 5));
    ASSERT_TRUE(save_dib_to_jpeg(dib, folder.file("high.jpg"), 100));
    EXPECT_LT(read_file_bytes(folder.file("low.jpg")).size(), read_file_bytes(folder.file("high.jpg")).size());
}

TEST(jpeg_writer, missing_folder_is_an_error_not_a_crash) {
    temp_folder folder;
    cDIBSection dib = quadrants(8, 8);
    try {
        save_dib_to_jpeg(dib, folder.file("no/such/a.jpg"), 90);
        FAIL() << "no error";
    } catch (const jpeg_save_error& e) {
        EXPECT_EQ(e.number(), jpeg_library_error);
        EXPECT_EQ(e.description(), "Failed to save to JPG 2");
    }
    // The writer must not create the folders that the path lacks.
    EXPECT_FALSE(std::filesystem::exists(folder.file("no")));
}

TEST(jpeg_writer, empty_buffer_is_a_library_error) {
    temp_folder folder;
    cDIBSection dib;
    // A width of zero is refused, which leaves a buffer without a picture for the save below.
    EXPECT_FALSE(dib.Create(0, 5));
    try {
        save_dib_to_jpeg(dib, folder.file("e.jpg"), 90);
        FAIL() << "no error";
    } catch (const jpeg_save_error& e) {
        EXPECT_EQ(e.number(), jpeg_library_error);
        // rfind with position 0 tests only the beginning, so the rest of the text may vary.
        EXPECT_EQ(e.description().rfind("Failed to save to JPG ", 0), 0u) << e.description();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("e.jpg")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));  // no temporary file left behind
}

// A replaced picture is a new picture: a program that sends on the files newer than its last
// sending must see it changed.
TEST(jpeg_writer, replacing_a_file_keeps_its_permissions_and_gets_the_time_it_is_written) {
    temp_folder folder;
    std::string path = folder.write("old.jpg", "old bytes");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The first entry is the access time, the second the modification time. Both lie far in the
    // past, so a save that carried the old time over would fail the check below.
    const struct timespec times[2] = {{1000000000, 123}, {1200000000, 456}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // Taken before the save and in whole seconds, so a save within the same second still passes
    // the "not earlier" comparison.
    const std::time_t before = std::time(nullptr);

    ASSERT_TRUE(save_dib_to_jpeg(quadrants(16, 16), path, 80));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_GE(info.st_mtim.tv_sec, before);
    EXPECT_EQ(decode(read_file_bytes(path)).width, 16);
}

// Renaming a new file over the old one needs rights on the folder only, and this folder is
// writable, so the file's own mode has to be what stops the save.
TEST(jpeg_writer, read_only_file_fails_before_anything_is_written) {
    temp_folder folder;
    std::string path = folder.write("locked.jpg", "keep me");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    try {
        save_dib_to_jpeg(quadrants(8, 8), path, 90);
        FAIL() << "no error";
    } catch (const jpeg_save_error& e) {
        EXPECT_EQ(e.number(), file_access_error);
        EXPECT_NE(e.description().find(path), std::string::npos);
    }
    EXPECT_EQ(read_file_bytes(path), "keep me");
    // The one entry is the locked file itself; a second would be a leftover temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The reason a folder refuses the file names the folder and its cause, never "Success".
TEST(jpeg_writer, a_folder_that_may_not_be_written_is_told_with_its_reason) {
    temp_folder folder;
    // Declared after the temporary folder it lies in, so it is destroyed first.
    const dravik::testing::read_only_folder locked(folder.file("locked"));
    if (!locked.holds()) GTEST_SKIP() << "no read-only folder can be had here (the superuser, without mounting)";
    try {
        save_dib_to_jpeg(quadrants(8, 8), locked.path() + "/botleft.jpg", 100);
        FAIL() << "no error";
    } catch (const jpeg_save_error& e) {
        // Either cause is accepted, a read-only disk or missing rights on the folder, but the text
        // must name the folder.
        EXPECT_TRUE(e.reason() == "The disk holding " + locked.path() + " is read-only" ||
                    e.reason() == "You may not write in the folder " + locked.path())
            << e.reason();
    }
}

// A file renamed onto the link's own path would replace the link and leave the real file old, so
// both are checked.
TEST(jpeg_writer, a_link_keeps_pointing_at_the_new_picture) {
    temp_folder folder;
    std::string real = folder.write("real.jpg", "old");
    std::filesystem::create_symlink(real, folder.file("link.jpg"));
    ASSERT_TRUE(save_dib_to_jpeg(quadrants(8, 8), folder.file("link.jpg"), 90));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.jpg")));
    EXPECT_EQ(decode(read_file_bytes(real)).width, 8);
}

}  // namespace
}  // namespace dravik

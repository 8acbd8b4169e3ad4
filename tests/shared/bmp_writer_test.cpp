#include "shared/bmp_writer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// Sets the pixel in column x of picture row y (counted from the top) to red, green, blue.
void put_pixel(cDIBSection& dib, int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    std::uint8_t* p = dib.DIBSectionBitsPtr() + (dib.Height() - 1 - y) * dib.BytesPerScanLine() + 3 * x;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
}

std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>(v >> 24)};
}

// Three pixels a row, so each row carries three bytes of padding; two rows, so the storage order
// shows: the file holds the bottom row first.
TEST(bmp_writer, writes_headers_and_bottom_up_padded_rows_exactly) {
    temp_folder folder;
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 2));
    put_pixel(dib, 0, 0, 255, 0, 0);
    put_pixel(dib, 1, 0, 0, 255, 0);
    put_pixel(dib, 2, 0, 0, 0, 255);
    put_pixel(dib, 0, 1, 1, 2, 3);
    put_pixel(dib, 1, 1, 4, 5, 6);
    put_pixel(dib, 2, 1, 7, 8, 9);
    ASSERT_TRUE(save_dib_to_bmp(dib, folder.file("d.bmp")));

    std::string want = "BM" + le32(54 + 24) + le32(0) + le32(54);
    want += le32(40) + le32(3) + le32(2) + std::string("\x01\x00\x18\x00", 4) + le32(0) + le32(24) + le32(0) +
            le32(0) + le32(0) + le32(0);
    want += std::string("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12);        // bottom row
    want += std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\0\0\0", 12);        // top row
    EXPECT_EQ(read_file_bytes(folder.file("d.bmp")), want);
}

TEST(bmp_writer, replacing_a_file_keeps_its_permissions_and_gets_the_time_it_is_written) {
    temp_folder folder;
    const std::string path = folder.write("old.bmp", "old bytes");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const struct timespec times[2] = {{1000000000, 0}, {1200000000, 456}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const std::time_t before = std::time(nullptr);
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));

    ASSERT_TRUE(save_dib_to_bmp(dib, path));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_GE(info.st_mtim.tv_sec, before);
    EXPECT_EQ(read_file_bytes(path).substr(0, 2), "BM");
    EXPECT_EQ(read_file_bytes(path).size(), 54u + 16u);
}

TEST(bmp_writer, failures_throw_and_leave_the_folder_as_it_was) {
    temp_folder folder;
    const std::string locked = folder.write("locked.bmp", "keep me");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    cDIBSection filled;
    ASSERT_TRUE(filled.Create(2, 2));
    const cDIBSection empty;
    struct {
        const char* name;
        const cDIBSection* buffer;
        std::string path;
        int number;
    } const cases[] = {
        {"read-only file", &filled, locked, bmp_file_access_error},
        {"missing folder", &filled, folder.file("no/such/d.bmp"), bmp_file_access_error},
        {"empty buffer", &empty, folder.file("e.bmp"), bmp_invalid_picture_error},
    };
    for (const auto& c : cases) {
        try {
            save_dib_to_bmp(*c.buffer, c.path);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const bmp_save_error& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
            if (c.number == bmp_file_access_error) {
                EXPECT_NE(e.description().find(c.path), std::string::npos) << c.name;
            }
        }
    }
    EXPECT_EQ(read_file_bytes(locked), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace dravik

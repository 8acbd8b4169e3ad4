// A file the program supplies, copied into a folder of the user's: byte for byte, never onto
// itself, and a source that is no regular file is refused without waiting on it.
#include "shared/generated_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

TEST(generated_copy, copies_byte_for_byte_and_never_onto_itself) {
    temp_folder site;
    const std::string bytes("GIF89a\0\x01\xff", 9);
    const std::string image = site.write("dot.gif", bytes);
    site.write("img/old.gif", "");
    EXPECT_EQ(copy_generated_file(image, site.path() + "img/dot.gif"), "");
    EXPECT_EQ(read_file_bytes(site.path() + "img/dot.gif"), bytes);
    EXPECT_EQ(copy_generated_file(image, site.path() + "img/dot.gif"), "");
    EXPECT_EQ(copy_generated_file(image, image), "");
    EXPECT_EQ(read_file_bytes(image), bytes);
    EXPECT_NE(copy_generated_file(image, site.path() + "missing/dot.gif"), "");
}

TEST(generated_copy, a_source_that_is_no_file_is_refused_at_once) {
    temp_folder site;
    const std::string pipe = site.file("pipe.ico");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(copy_generated_file(pipe, site.file("favicon.ico")), "the file " + pipe + " could not be read: is not a file");
    EXPECT_EQ(copy_generated_file(site.path(), site.file("favicon.ico")).rfind("the file " + site.path() + " could not be read: ", 0),
              0u);
    EXPECT_FALSE(std::filesystem::exists(site.file("favicon.ico")));
}

}  // namespace
}  // namespace dravik

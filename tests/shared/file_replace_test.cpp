#include "shared/file_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

mode_t mode_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

std::size_t entries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(file_replace, a_new_file_gets_the_usual_permissions) {
    temp_folder folder;
    const mode_t mask = ::umask(022);
    file_write_result result = write_file_replacing(folder.file("new.html"), "<p>");
    ::umask(mask);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(read_file_bytes(folder.file("new.html")), "<p>");
    EXPECT_EQ(mode_of(folder.file("new.html")), 0644u);  // not the private mode of a temporary file
    EXPECT_EQ(entries(folder.path()), 1u);
}

TEST(file_replace, an_existing_file_keeps_its_permissions) {
    temp_folder folder;
    std::string path = folder.write("page.html", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_TRUE(write_file_replacing(path, "new").ok);
    EXPECT_EQ(read_file_bytes(path), "new");
    EXPECT_EQ(mode_of(path), 0604u);
}

TEST(file_replace, failures_leave_the_old_file_and_no_temporary) {
    temp_folder folder;
    std::string locked = folder.write("locked.html", "keep");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    EXPECT_TRUE(is_read_only_file(locked));
    file_write_result refused = write_file_replacing(locked, "lost");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error_number, EACCES);
    EXPECT_EQ(read_file_bytes(locked), "keep");

    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_EQ(write_file_replacing(folder.file("sub"), "x").error_number, EISDIR);
    EXPECT_EQ(write_file_replacing(folder.file("none/a.html"), "x").error_number, ENOENT);
    EXPECT_EQ(entries(folder.path()), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("sub")));
}

TEST(file_replace, read_only_means_no_write_permission_for_anyone) {
    temp_folder folder;
    std::string path = folder.write("a.html", "");
    EXPECT_FALSE(is_read_only_file(path));
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    EXPECT_TRUE(is_read_only_file(path));
    EXPECT_FALSE(is_read_only_file(folder.file("missing.html")));
}

}  // namespace
}  // namespace dravik

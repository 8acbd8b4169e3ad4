/*
 * Empties a scratch folder of its files while keeping the folder and its subfolders, and accepts a
 * folder that is missing or already empty.
 */
#include "shell/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

TEST(scratch_folder, deletes_files_directly_inside_and_keeps_subfolders) {
    testing::temp_folder home;
    std::string temp = home.file("tabledesigner/temp/");
    home.write("tabledesigner/temp/corner1.jpg", "x");
    home.write("tabledesigner/temp/locked.bmp", "y");
    // Leaves the file without write permission; it must be deleted like the others.
    fs::permissions(temp + "locked.bmp", fs::perms::owner_read);
    home.write("tabledesigner/temp/keep/inner.jpg", "z");

    empty_scratch_folder(temp);

    EXPECT_FALSE(fs::exists(temp + "corner1.jpg"));
    EXPECT_FALSE(fs::exists(temp + "locked.bmp"));
    EXPECT_TRUE(fs::exists(temp + "keep/inner.jpg"));
}

TEST(scratch_folder, missing_or_empty_folder_is_passed_over) {
    testing::temp_folder home;
    EXPECT_NO_THROW(empty_scratch_folder(home.file("no/such/folder/")));
    fs::create_directories(home.file("empty"));
    // Passed without a closing slash, unlike the paths above; the folder itself must remain.
    EXPECT_NO_THROW(empty_scratch_folder(home.file("empty")));
    EXPECT_TRUE(fs::exists(home.file("empty")));
}

}  // namespace
}  // namespace dravik

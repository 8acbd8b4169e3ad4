/*
 * Checks the store that keeps each snippet as a file named by a prefix and the snippet's name.
 * Tests put files in place directly, call the store, and then look at the folder itself, so that
 * leftovers and lost files show as well as wrong answers. The main rule checked for saving is the
 * order: the new file is written first and the old one is removed after that, so a failed write
 * loses nothing.
 */
#include "assist/snippet_store.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "snippet_fixtures.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;
using testing::read_file_bytes;
using testing::temp_folder;

class snippet_files : public ::testing::Test {
protected:
    // Writes the file without the store, so the tests of reading and listing do not depend on
    // save.
    std::string put(const std::string& name, const std::string& text) {
        return folder.write("snippets/hvws_" + name, text);
    }
    // Lists the directory itself, because names() leaves out entries without the prefix and would
    // hide a leftover temporary file. The folder has to exist, or the directory iterator throws.
    std::vector<std::string> files_in_folder() const { return testing::file_names_in(store.folder()); }

    temp_folder folder;
    snippet_store store{folder.path()};
};

// A file named by the bare prefix counts and has the empty name. Left out are another case of the
// prefix, a prefix without its underscore, one in the middle of a name, and a folder together with
// what it holds.
TEST_F(snippet_files, names_are_the_files_with_the_exact_prefix) {
    put("tbl", "<table></table>");
    put("", "empty name");
    put("two words", "x");
    folder.write("snippets/HVWS_upper", "x");
    folder.write("snippets/hvws", "x");
    folder.write("snippets/other_hvws_x", "x");
    folder.write("snippets/hvws_folder/hvws_inner", "x");
    EXPECT_THAT(store.names(), UnorderedElementsAre("tbl", "", "two words"));
}

TEST_F(snippet_files, missing_folder_lists_nothing_until_created) {
    EXPECT_TRUE(store.names().empty());
    EXPECT_TRUE(store.ensure_folder());
    EXPECT_TRUE(fs::is_directory(folder.file("snippets")));
    // A folder that is already there counts as success, so callers need not look first.
    EXPECT_TRUE(store.ensure_folder());
}

TEST_F(snippet_files, read_gives_the_bytes_unchanged) {
    // The literal has 11 written bytes, and the length 12 takes in its terminating null as well.
    // With the added one, two nulls stand before "end", so a read that stopped at a null would
    // come back short.
    const std::string bytes = std::string("a\r\nb\nc\rd\t\xff\xfe", 12) + std::string(1, '\0') + "end";
    put("raw", bytes);
    put("empty", "");
    EXPECT_EQ(store.read("raw"), bytes);
    EXPECT_EQ(store.read("empty"), "") << "an empty snippet is an empty text, not a failure";
    EXPECT_EQ(store.read("missing"), std::nullopt);
    folder.write("snippets/hvws_dir/x", "x");
    EXPECT_EQ(store.read("dir"), std::nullopt);
    folder.write("outside", "secret");
    EXPECT_EQ(store.read("/../../outside"), std::nullopt);
}

TEST_F(snippet_files, save_under_a_new_name_moves_the_snippet) {
    put("old", "<b></b>");
    ASSERT_TRUE(store.save("new", "<b></b>", std::string_view("old")).ok);
    EXPECT_THAT(files_in_folder(), UnorderedElementsAre("hvws_new"));
    EXPECT_EQ(read_file_bytes(store.file_of("new")), "<b></b>");
}

// With the old name equal to the new one, removing the old file after the write would delete the
// snippet just saved. The new text is shorter, so a tail of the old one would show.
TEST_F(snippet_files, save_under_the_same_name_replaces_the_text) {
    put("tbl", "old text that is longer");
    ASSERT_TRUE(store.save("tbl", "new\r\n", std::string_view("tbl")).ok);
    EXPECT_THAT(files_in_folder(), UnorderedElementsAre("hvws_tbl")) << "no temporary file is left";
    EXPECT_EQ(read_file_bytes(store.file_of("tbl")), "new\r\n");
}

TEST_F(snippet_files, save_of_a_new_snippet_creates_the_folder) {
    ASSERT_TRUE(store.save("", "x").ok);
    EXPECT_EQ(read_file_bytes(store.file_of("")), "x");
}

TEST_F(snippet_files, failed_write_keeps_the_old_snippet_and_says_why) {
    put("old", "keep me");
    fs::create_directories(store.file_of("taken"));  // a folder stands where the new file would go
    const snippet_result saved = store.save("taken", "new", std::string_view("old"));
    EXPECT_FALSE(saved.ok);
    EXPECT_THAT(saved.message, ::testing::HasSubstr(store.file_of("taken")));
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");

    // 300 letters exceed the 255 that common file systems allow for a name, so the write fails for
    // a reason other than the folder in the way.
    const snippet_result too_long = store.save(std::string(300, 'n'), "new", std::string_view("old"));
    EXPECT_FALSE(too_long.ok);
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");
    EXPECT_THAT(files_in_folder(), UnorderedElementsAre("hvws_old", "hvws_taken"));
}

TEST_F(snippet_files, names_that_reach_outside_are_refused_without_touching_files) {
    put("old", "keep me");
    // The length 3 keeps the embedded null; without it the string would end after "a" and be an
    // ordinary name.
    for (const std::string& name : std::vector<std::string>{"a/b", "../x", "a\\b", std::string("a\0b", 3)}) {
        const snippet_result saved = store.save(name, "new", std::string_view("old"));
        EXPECT_FALSE(saved.ok) << name;
        EXPECT_FALSE(saved.message.empty()) << name;
        EXPECT_FALSE(store.remove(name)) << name;
    }
    EXPECT_THAT(files_in_folder(), UnorderedElementsAre("hvws_old"));
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");
}

TEST_F(snippet_files, remove_deletes_the_file_and_a_vanished_one_counts_as_gone) {
    put("x", "1");
    EXPECT_TRUE(store.remove("x"));
    EXPECT_FALSE(fs::exists(store.file_of("x")));
    EXPECT_TRUE(store.remove("x"));
    // The inner folder matters: the standard library's remove deletes an empty directory but fails
    // on one with entries.
    fs::create_directories(store.file_of("dir") + "/inner");
    EXPECT_FALSE(store.remove("dir")) << "a non-empty folder is not a snippet and stays";
}

// Removal comes after the write, so when it fails the new file already exists. The result still
// has to be a failure that names the old file, since both entries now stand in the folder.
TEST_F(snippet_files, save_reports_an_old_file_that_cannot_be_removed) {
    fs::create_directories(store.file_of("old") + "/inner");  // stands where the old file was
    const snippet_result saved = store.save("new", "text", std::string_view("old"));
    EXPECT_FALSE(saved.ok);
    EXPECT_THAT(saved.message, ::testing::HasSubstr(store.file_of("old")));
    EXPECT_EQ(read_file_bytes(store.file_of("new")), "text") << "the new snippet is kept";
}

}  // namespace
}  // namespace dravik

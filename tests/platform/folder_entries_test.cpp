#include "platform/folder_entries.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(folder_entries, a_folder_is_listed_by_the_bytes_of_its_names_folders_first_hidden_ones_left_out) {
    testing::temp_folder folder;
    for (const char* name : {"b.html", "caf\xFF\xE9.html", "A.htm", ".hidden.html", "line\nbreak.html"})
        folder.write(name, "x");
    ASSERT_EQ(::mkdir(folder.file("z folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(folder.file("\xFE folder").c_str(), 0700), 0);

    std::vector<std::pair<std::string, bool>> listed;
    for (const folder_entry& entry : list_folder(folder.path())) listed.emplace_back(entry.name, entry.folder);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"z folder", true},  {"\xFE folder", true},         {"A.htm", false},
        {"b.html", false},   {"caf\xFF\xE9.html", false}, {"line\nbreak.html", false},
    };
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(list_folder(folder.path(), true).size(), expected.size() + 1) << "the hidden name on request";
    EXPECT_TRUE(list_folder(folder.file("no such folder")).empty());
}

TEST(folder_entries, a_filter_gives_its_choices_and_a_name_matches_their_patterns_by_bytes) {
    const std::vector<file_type_choice> choices = file_type_choices("HTML files (*.htm *.html *.HTM);;All files (*)");
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].caption, "HTML files (*.htm *.html *.HTM)");
    EXPECT_EQ(choices[0].patterns, (std::vector<std::string>{"*.htm", "*.html", "*.HTM"}));
    EXPECT_EQ(choices[1].patterns, (std::vector<std::string>{"*"}));
    ASSERT_EQ(file_type_choices("").size(), 1u);
    EXPECT_EQ(file_type_choices("")[0].patterns, (std::vector<std::string>{"*"}));

    struct match_case {
        const char* name;
        bool html, any;
    };
    const match_case cases[] = {
        {"page.html", true, true},  {"caf\xFF\xE9.html", true, true}, {"PAGE.HTM", true, true},
        {"page.Html", false, true}, {"page.html.bak", false, true},   {"notes", false, true},
    };
    for (const match_case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(name_matches(test.name, choices[0].patterns), test.html);
        EXPECT_EQ(name_matches(test.name, choices[1].patterns), test.any);
    }
}

TEST(folder_entries, paths_are_joined_and_climbed_by_one_slash) {
    const std::tuple<std::string, std::string, std::string> joins[] = {
        {"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"/a", "/c/d", "/c/d"}, {"/", "b\xFF", "/b\xFF"}};
    for (const auto& [folder, name, joined] : joins) EXPECT_EQ(path_in_folder(folder, name), joined);
    const std::pair<std::string, std::string> parents[] = {{"/a/b", "/a"}, {"/a/b/", "/a"}, {"/a", "/"}, {"/", "/"}};
    for (const auto& [folder, parent] : parents) EXPECT_EQ(parent_folder(folder), parent);
}

}  // namespace
}  // namespace dravik

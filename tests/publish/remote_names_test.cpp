/*
 * Checks which file names listed by a remote server may be used, and where they land on the local
 * disk. A table of names runs through is_usable_remote_name and local_path_inside together, so the
 * two must agree except where a usable name is too long for the local file system. Two further
 * tests put symbolic links in the folder or on the way to it.
 */
#include "publish/remote_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

struct name_case {
    std::string name;
    std::string listed;
    bool usable;
    // Defaults to the value of usable, so a case gives it only when the two differ.
    bool lands = usable;  // a usable name may still be too long for the local file system
};

class remote_name : public ::testing::TestWithParam<name_case> {};

// An unusable name is refused both as a name and as a local target; a usable one lands directly in
// the folder, whatever bytes it holds, unless the local file system cannot hold it.
TEST_P(remote_name, is_refused_or_lands_directly_in_the_folder) {
    const name_case& c = GetParam();
    testing::temp_folder folder;
    EXPECT_EQ(is_usable_remote_name(c.listed), c.usable);
    const std::optional<std::string> target = local_path_inside(folder.path(), c.listed);
    ASSERT_EQ(target.has_value(), c.lands);
    if (c.lands) {
        // The folder is resolved on the expected side too, because the temporary path may itself
        // run through a symbolic link.
        EXPECT_EQ(fs::path(*target), fs::weakly_canonical(folder.path()) / c.listed);
    }
}

// 255 bytes is the longest local name, so 1000 bytes is usable but gets no path. The name with a
// NUL is built with its length of 3; without it the string would end after "a" and test a plain
// name.
INSTANTIATE_TEST_SUITE_P(
    names, remote_name,
    ::testing::Values(name_case{"plain", "index.html", true},
                      name_case{"blanks_and_quotes", " a 'b' \"c\" ", true},
                      name_case{"dots_inside", "..hidden..", true},
                      name_case{"three_dots", "...", true},
                      name_case{"non_ascii", "caf\xC3\xA9 \xE2\x82\xAC.txt", true},
                      name_case{"longest_local_name", std::string(255, 'n'), true},
                      name_case{"longer_than_a_local_name", std::string(1000, 'n'), true, false},
                      name_case{"empty", "", false},
                      name_case{"dot", ".", false},
                      name_case{"dot_dot", "..", false},
                      name_case{"parent_path", "../escaped.txt", false},
                      name_case{"deeper_parent", "../../.profile", false},
                      name_case{"absolute", "/etc/passwd", false},
                      name_case{"slash_inside", "a/b", false},
                      name_case{"trailing_slash", "a/", false},
                      name_case{"backslash", "..\\x", false},
                      name_case{"nul", std::string("a\0b", 3), false},
                      name_case{"line_break", "a\r\nDELE b", false},
                      name_case{"tab", "a\tb", false},
                      name_case{"delete_byte", "a\x7F", false}),
    testing::case_name());

TEST(local_path_inside, a_link_in_the_folder_that_leads_elsewhere_is_refused) {
    testing::temp_folder folder;
    testing::temp_folder elsewhere;
    // The link's target is never created, so a dangling link must be refused as well.
    fs::create_symlink(elsewhere.file("target.txt"), folder.file("link.txt"));
    fs::create_directory_symlink(elsewhere.path(), folder.file("sub"));
    EXPECT_FALSE(local_path_inside(folder.path(), "link.txt"));
    EXPECT_TRUE(local_path_inside(folder.path(), "other.txt"));
}

TEST(local_path_inside, a_folder_reached_through_a_link_is_resolved_first) {
    testing::temp_folder real;
    testing::temp_folder links;
    fs::create_directory_symlink(real.path(), links.file("via"));
    const std::optional<std::string> target = local_path_inside(links.file("via"), "x.txt");
    ASSERT_TRUE(target);
    // The result names the real folder and not the link that led to it.
    EXPECT_EQ(fs::path(*target), fs::weakly_canonical(real.path()) / "x.txt");
    // An empty folder name gives no path at all.
    EXPECT_FALSE(local_path_inside("", "x.txt"));
}

}  // namespace
}  // namespace dravik

/*
 * Checks where the links to be validated come from: paths returned by a file dialog, a typed web
 * address, and the files of a list. The first two are plain text conversions; the last reads real
 * files and reports those it cannot read.
 */
#include "publish/link_sources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/document_files.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(chosen_file_paths, one_path_or_a_folder_with_names) {
    EXPECT_EQ(chosen_file_paths("/site/a.html"), (std::vector<std::string>{"/site/a.html"}));
    // The length is given because a plain C string would end at the first NUL: 5 + 1 + 6 + 1 + 6
    // makes 19. The first part is the folder and the others are names in it.
    EXPECT_EQ(chosen_file_paths(std::string("/site\0a.html\0b.html", 19)),
              (std::vector<std::string>{"/site/a.html", "/site/b.html"}));
    EXPECT_EQ(chosen_file_paths(std::string("/\0a.html", 8)), (std::vector<std::string>{"/a.html"}));
    EXPECT_TRUE(chosen_file_paths("").empty());
    // A closing NUL adds no empty name.
    EXPECT_EQ(chosen_file_paths(std::string("/site\0a.html\0", 13)), (std::vector<std::string>{"/site/a.html"}));
}

TEST(web_page_address, puts_http_in_front_unless_written) {
    EXPECT_EQ(web_page_address("127.0.0.1:80/p.html"), "http://127.0.0.1:80/p.html");
    EXPECT_EQ(web_page_address("http://h/"), "http://h/");
    // Only the exact lower-case scheme counts as written.
    EXPECT_EQ(web_page_address("HTTP://h/"), "http://HTTP://h/");
}

TEST(collect_file_links, reads_each_listed_file_in_order_and_never_creates_a_missing_one) {
    testing::temp_folder folder;
    const std::string one = folder.write("one.html", "<a href=1.html>\n<img src=2.gif>");
    const std::string two = folder.write("two.html", "<a href=3.html>");
    const std::string missing = folder.file("missing.html");
    const auto dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
    // The missing file stands between the two others to show that the collection goes on after it.
    const collected_links collected = collect_file_links({one, missing, two}, read_document_file, lists, *dictionary);
    EXPECT_EQ(collected.links.link_urls, (std::vector<std::string>{"1.html", "2.gif", "3.html"}));
    EXPECT_EQ(collected.links.link_files, (std::vector<std::string>{one, one, two}));
    // The line end became CR LF as the editor holds it, so the image's "<" is one byte further on.
    EXPECT_EQ(collected.links.link_positions[1], 18);
    EXPECT_EQ(collected.unreadable_files, (std::vector<std::string>{missing}));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace dravik

/*
 * Runs collect_image_names over small texts and checks its two parallel lists, the names and the
 * one-based positions of the tags they came from.
 */
#include "shared/image_names.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravik {
namespace {

class image_names_scan : public ::testing::Test {
protected:
    // Each call scans a new editor but reuses the fixture's lists, so what an earlier scan left
    // there must not show in a later result.
    image_names collect(std::string text) {
        memory_editor ed(std::move(text));
        return collect_image_names(lists, ed, *dictionary);
    }

    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
};

TEST_F(image_names_scan, keeps_the_names_of_named_images) {
    image_names found = collect("<p><img name=\"logo\" src=a.gif><img src=b.gif></p>");
    EXPECT_EQ(found.image_names, std::vector<std::string>{"logo"});
    EXPECT_EQ(found.image_positions, std::vector<std::int32_t>{4});
}

TEST_F(image_names_scan, every_image_in_any_case) {
    image_names found = collect("<IMG NAME=one>\r\n<img src=x name='two'><imgx name=three><img name=''>");
    EXPECT_EQ(found.image_names, (std::vector<std::string>{"one", "two", ""}));
    // An empty name is kept, unlike a missing one. Before the last tag stand 14 + 2 + 22 + 17 = 55
    // bytes, hence position 56.
    EXPECT_EQ(found.image_positions, (std::vector<std::int32_t>{1, 17, 56}));
}

TEST_F(image_names_scan, a_name_must_end_before_the_text_does) {
    // Each text ends before any name could follow.
    for (const char* text : {"<", "<i", "<im", "<img", "<IMG", "x<iMg"}) EXPECT_TRUE(collect(text).image_names.empty()) << text;
    image_names found = collect("x<iMg name=t>");
    EXPECT_EQ(found.image_names, std::vector<std::string>{"t"});
    EXPECT_EQ(found.image_positions, std::vector<std::int32_t>{2});
}

TEST_F(image_names_scan, other_tags_and_text_give_nothing) {
    EXPECT_TRUE(collect("<a name=x><input name=y> img name=z <").image_names.empty());
    EXPECT_TRUE(collect("").image_names.empty());
}

}  // namespace
}  // namespace dravik

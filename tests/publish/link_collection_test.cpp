/*
 * Checks which attributes of a page's tags are collected as links, in what order and at what
 * position. Each table page is run through get_res_links with the built-in tag dictionary, and the
 * parallel lists it fills are zipped into pairs for comparison. The remaining columns are then
 * checked for their starting values, and a last test shows that collecting again adds to the
 * lists.
 */
#include "publish/link_collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

struct collected_link {
    std::string url;
    // Counts from one and points at the "<" of the tag, not at the attribute. After the eight
    // characters of <p>x</p> an image tag is at 9, and its links share that number.
    std::int64_t position;
    bool operator==(const collected_link&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it to show readable pairs when a
// comparison fails.
void PrintTo(const collected_link& link, std::ostream* out) { *out << "{" << link.url << " @" << link.position << "}"; }

struct collection_case {
    std::string name;
    std::string page;
    std::vector<collected_link> links;
};

class collection_test : public ::testing::TestWithParam<collection_case> {
protected:
    // GoogleTest builds a new fixture for each case, so no case sees the dictionary or lists left
    // by another.
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
};

TEST_P(collection_test, collects_the_linking_attributes_in_order_at_the_tag_start) {
    link_lists links;
    get_res_links(links, lists, *dictionary, GetParam().page, "/site/page.html");
    std::vector<collected_link> found;
    for (std::size_t i = 0; i < links.size(); ++i) found.push_back({links.link_urls[i], links.link_positions[i]});
    EXPECT_EQ(found, GetParam().links);
    // The lists run in step: index i means the same link in each of them.
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links.link_files[i], "/site/page.html");
        EXPECT_EQ(links.link_retry_counts[i], 0);
        EXPECT_EQ(links.link_error_states[i], "Not Checked yet");
    }
}

// The order within a tag comes from the dictionary's table: src precedes usemap for an image
// however the page writes them, while longdesc precedes src for a frame. Whether an attribute
// links depends on its tag, so cite counts on blockquote and q but not on p.
INSTANTIATE_TEST_SUITE_P(
    pages, collection_test,
    ::testing::Values(
        collection_case{"image_src_longdesc_usemap", R"(<p>x</p><img src="a.gif" longdesc='d.html' usemap="#m">)",
                        {{"a.gif", 9}, {"d.html", 9}, {"#m", 9}}},
        collection_case{"attributes_follow_the_table_order_not_the_text_order",
                        R"(<img usemap="#m" src="a.gif">)", {{"a.gif", 1}, {"#m", 1}}},
        collection_case{"object_four_links", "<object classid=a codebase=b data=c usemap=d>",
                        {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}},
        collection_case{"cite_of_a_paragraph_is_no_link", "<p cite=x>", {}},
        collection_case{"cite_of_a_quotation", "<blockquote cite=x><q cite=y>", {{"x", 1}, {"y", 20}}},
        collection_case{"quotes_inside_a_value_removed", R"(<a href="it's.html">)", {{"its.html", 1}}},
        collection_case{"every_occurrence_is_its_own_link", "<a href=x>1</a><a href=x>2</a>", {{"x", 1}, {"x", 16}}},
        collection_case{"frame_longdesc_before_src", "<frame src=f.html longdesc=l.html>", {{"l.html", 1}, {"f.html", 1}}},
        collection_case{"script_src_and_for", "<script src=s.js for=w>", {{"s.js", 1}, {"w", 1}}},
        collection_case{"body_head_form_input", "<head profile=p><body background=b.gif><form action=f.cgi><input src=i.gif usemap=#u>",
                        {{"p", 1}, {"b.gif", 17}, {"f.cgi", 40}, {"i.gif", 59}, {"#u", 59}}},
        collection_case{"unknown_tag_and_end_tags_give_nothing", "<zz href=x></a><a name=n>", {}},
        collection_case{"a_last_lt_is_not_looked_at", "text <", {}},
        collection_case{"upper_case_names", "<IMG SRC=A.GIF>", {{"A.GIF", 1}}}),
    testing::case_name());

// One set of lists can therefore gather several files, with link_files telling which page each
// link came from.
TEST(link_collection, a_second_collection_over_the_same_lists_appends) {
    const auto dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
    link_lists links;
    get_res_links(links, lists, *dictionary, "<a href=1>", "one.html");
    get_res_links(links, lists, *dictionary, "<a href=2>", "two.html");
    EXPECT_EQ(links.link_urls, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(links.link_files, (std::vector<std::string>{"one.html", "two.html"}));
}

}  // namespace
}  // namespace dravik

/*
 * Checks the operations behind a page of custom tags on an XML document held in memory: cleaning
 * typed tags, and listing, finding, adding, changing and removing entries. Each test parses a
 * small document, calls the operations on it and compares a compact string of the lines, single
 * values or the document's saved text. An entry is addressed by the number in its count attribute,
 * not by its position, so edits and removals leave the other entries' counts as they were.
 */
#include "options/custom_tags_page.h"

#include <gtest/gtest.h>

#include "shared/xml_routines.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// parse_ws_pcdata keeps text that is nothing but whitespace, which pugixml's default parsing
// drops. Without it the line breaks and indents between entries would be gone before the layout
// test could compare them.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    return document;
}

// Flattens the listed lines into one string, so that a single comparison covers order, omissions
// and counts. An entry whose count is absent or not a number shows as "?", as in "i=?;".
std::string lines_of(const pugi::xml_document& copy) {
    std::string text;
    for (const custom_tag_line& line : custom_tag_lines(copy))
        text += line.start + "=" + (line.count ? std::to_string(*line.count) : "?") + ";";
    return text;
}

struct strip_case {
    std::string name;
    std::string typed;
    std::string stored;
};

class strip_tag_brackets_cases : public ::testing::TestWithParam<strip_case> {};

TEST_P(strip_tag_brackets_cases, stores) { EXPECT_EQ(strip_tag_brackets(GetParam().typed), GetParam().stored); }

// The outer blanks go first, then at most one bracket at each end: " < b > " becomes "< b >" and
// then " b ", with the inner blanks kept, and "<<b>>" keeps its inner pair.
INSTANTIATE_TEST_SUITE_P(custom_tags_page, strip_tag_brackets_cases,
                         ::testing::Values(strip_case{"tag", "<b>", "b"}, strip_case{"blanks_around", "  <b>  ", "b"},
                                           strip_case{"plain", "b", "b"}, strip_case{"lone_open", "<", ""},
                                           strip_case{"lone_close", ">", ""}, strip_case{"end_tag", "</b>", "/b"},
                                           strip_case{"blanks_inside", " < b > ", " b "},
                                           strip_case{"only_the_outer_brackets", "<<b>>", "<b>"},
                                           strip_case{"attributes", "<a title=\"x\">", "a title=\"x\""},
                                           strip_case{"blanks_only", "   ", ""}, strip_case{"empty", "", ""}),
                         testing::case_name{});

// The entry with an empty start is missing from the list, yet its count 9 still finds it. No entry
// has count 2, so that lookup gives nothing.
TEST(custom_tags_page, lines_leave_out_empty_starts_and_carry_their_counts) {
    const pugi::xml_document copy = parsed(
        R"(<t><customtag start="b" end="b" count="1"/><customtag start="" end="x" count="9"/>)"
        R"(<customtag start="i" end="i" count="x2"/><customtag start="u" end="u"/><customtag start="i" end="em" count="4"/></t>)");
    EXPECT_EQ(lines_of(copy), "b=1;i=?;u=?;i=4;");
    EXPECT_EQ(custom_tag_with_count(copy, 4)->end, "em") << "the second i, by its count";
    EXPECT_EQ(custom_tag_with_count(copy, 9)->end, "x");
    EXPECT_FALSE(custom_tag_with_count(copy, 2));
}

TEST(custom_tags_page, new_takes_the_largest_numeric_count_plus_one) {
    pugi::xml_document copy = parsed(
        R"(<t><customtag start="a" count="1"/><customtag start="" count="7"/><customtag start="b" count="2"/>)"
        R"(<customtag start="c" count="99x"/></t>)");
    // The largest readable count is 7, so the first new entry gets 8; that entry then raises the
    // largest to 8 and the next gets 9. Reading "99x" as 99 would have given 100.
    EXPECT_EQ(add_custom_tag(copy), 8) << "an unlisted entry counts, a count that is no number does not";
    EXPECT_EQ(add_custom_tag(copy), 9);
    EXPECT_EQ(std::string(copy.document_element().last_child().name()), "customtag");
    EXPECT_EQ(xml_file_text(copy).substr(xml_file_text(copy).find("count=\"99x\"")),
              R"(count="99x"/><customtag start="" end="" count="8"/><customtag start="" end="" count="9"/></t>)");

    pugi::xml_document empty = parsed("<t></t>");
    EXPECT_EQ(add_custom_tag(empty), 1);
    pugi::xml_document unloaded;
    EXPECT_EQ(add_custom_tag(unloaded), std::nullopt) << "a copy that did not load takes nothing";
}

TEST(custom_tags_page, a_new_entry_and_a_removed_one_keep_the_file_laid_out) {
    pugi::xml_document copy = parsed("<CustomTags>\n  <customtag start=\"a\" end=\"a\" count=\"1\"/>\n  "
                                     "<customtag start=\"b\" end=\"b\" count=\"2\"/>\n</CustomTags>");
    ASSERT_EQ(add_custom_tag(copy), 3);
    ASSERT_TRUE(set_custom_tag_text(copy, 3, custom_tag_part::start, "i"));
    EXPECT_EQ(xml_file_text(copy), "<CustomTags>\n  <customtag start=\"a\" end=\"a\" count=\"1\"/>\n  "
                                   "<customtag start=\"b\" end=\"b\" count=\"2\"/>\n  "
                                   "<customtag start=\"i\" end=\"\" count=\"3\"/>\n</CustomTags>");
    // Removing the middle entry must take one run of whitespace with it; otherwise a line of
    // blanks would stay between entries 1 and 3.
    ASSERT_TRUE(remove_custom_tag(copy, 2));
    EXPECT_EQ(xml_file_text(copy), "<CustomTags>\n  <customtag start=\"a\" end=\"a\" count=\"1\"/>\n  "
                                   "<customtag start=\"i\" end=\"\" count=\"3\"/>\n</CustomTags>");
}

TEST(custom_tags_page, edits_and_removal_reach_only_the_entry_of_that_count) {
    pugi::xml_document copy = parsed(
        R"(<t><customtag start="i" end="i" count="1"/><customtag start="a title=&quot;x&quot;" end="a" count="2"/>)"
        R"(<customtag start="i" end="em" count="3"/><customtag start="u" count="zz"/></t>)");
    EXPECT_TRUE(set_custom_tag_text(copy, 2, custom_tag_part::end, "/a"));
    EXPECT_TRUE(set_custom_tag_text(copy, 2, custom_tag_part::start, "a title=\"y\""));
    EXPECT_TRUE(remove_custom_tag(copy, 3));
    // The call before already removed count 3, so the same call now finds nothing and returns
    // false, as does an edit of the unused count 5.
    EXPECT_FALSE(remove_custom_tag(copy, 3));
    EXPECT_FALSE(set_custom_tag_text(copy, 5, custom_tag_part::start, "x"));
    EXPECT_EQ(xml_file_text(copy), R"(<t><customtag start="i" end="i" count="1"/><customtag start="a title=&quot;y&quot;" )"
                                   R"(end="/a" count="2"/><customtag start="u" count="zz"/></t>)");
    EXPECT_TRUE(set_custom_tag_text(copy, 1, custom_tag_part::end, ""));
    EXPECT_EQ(custom_tag_with_count(copy, 1)->end, "");
}

}  // namespace
}  // namespace dravik

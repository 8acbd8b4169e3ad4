// The texts of the template commands: region markers around a selection, removal of every marker,
// and where a copied repeat entry goes.
#include "templates/template_edit_texts.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "templates/instance_rebuild.h"
#include "templates/template_fixtures.h"

namespace dravik {
namespace {

using namespace dravik::testing;

// Checks functions that work on strings and offsets alone. mark_template_region returns two
// markers and a caret, is_valid_region_name decides which names may go into them, and
// remove_template_markers takes markers out again. repeat_entry_copy finds the entry around a
// caret and returns its text with the offset for it; the insertion is left to the caller, which
// the placement tests do themselves.
TEST(mark_template_region, wraps_a_selection_and_leaves_the_caret_after_the_end_marker) {
    const marked_region marked = mark_template_region(region_kind::editable, "Main", {10, 5});
    EXPECT_EQ(marked.begin_marker, "<!--#template#editable#begin#Main#-->");
    EXPECT_EQ(marked.end_marker, "<!--#template#editable#end#Main#-->");
    // 10 + 37 + 5 + 35 = 87: the caret is counted in the text as it stands after both markers have
    // been inserted.
    EXPECT_EQ(marked.caret, 10 + marked.begin_marker.size() + 5 + marked.end_marker.size());
}

TEST(mark_template_region, an_empty_selection_leaves_the_caret_between_the_markers) {
    const marked_region marked = mark_template_region(region_kind::optional, "My Region", {3, 0});
    EXPECT_EQ(marked.begin_marker, "<!--#template#optional#begin#My Region#-->");
    EXPECT_EQ(marked.end_marker, "<!--#template#optional#end#My Region#-->");
    // 3 + 42 = 45, so typing goes inside the new region.
    EXPECT_EQ(marked.caret, 3 + marked.begin_marker.size());
}

TEST(region_names, refuse_what_would_not_read_back_as_typed) {
    EXPECT_TRUE(is_valid_region_name("Main"));
    EXPECT_TRUE(is_valid_region_name("My Region"));
    EXPECT_TRUE(is_valid_region_name("caf\xC3\xA9"));
    EXPECT_TRUE(is_valid_region_name("a->b"));
    EXPECT_FALSE(is_valid_region_name(""));
    // A name is read back from behind the last "#", so "a#b" would return as "b".
    EXPECT_FALSE(is_valid_region_name("a#b"));
    // Both "-->" and "--!>" end an HTML comment and would cut the marker short; "->" and "-!>"
    // with a single dash do not.
    EXPECT_FALSE(is_valid_region_name("a-->b"));
    EXPECT_FALSE(is_valid_region_name("a--!>b"));
    EXPECT_TRUE(is_valid_region_name("a-!>b"));
}

struct removal_case {
    std::string name;
    std::string text;
    std::string expected;
    // False when a marker without its closing stopped the removal; the expected text then shows
    // how far it got.
    bool complete;
};

class removal_cases : public ::testing::TestWithParam<removal_case> {};

TEST_P(removal_cases, removes_markers_and_keeps_the_text_between) {
    const marker_removal removal = remove_template_markers(GetParam().text);
    EXPECT_EQ(removal.text, GetParam().expected);
    EXPECT_EQ(removal.complete, GetParam().complete);
}

// Instance markers go first and template markers second, so an instance marker without a closing
// leaves even the complete template markers in place. After a removal the joined text is searched
// again: taking "<!--#instance#x-->" out of the joining case leaves "<!--#instance#y-->z", and
// then "z". The match is case-sensitive, and ordinary comments stay.
INSTANTIATE_TEST_SUITE_P(
    template_edit_texts, removal_cases,
    ::testing::Values(
        removal_case{"instance_page",
                     "<!-- note --><!--#instance#begin#C:\\t.html#-->A<!--#instance#editable#begin#x#-->B"
                     "<!--#instance#editable#end#x#-->C<!--#instance#end#C:\\t.html#-->",
                     "<!-- note -->ABC", true},
        removal_case{"template_page", "<p>" + editable("A", "x", in_template) + repeated("R", "y", in_template) + "</p>",
                     "<p>xy</p>", true},
        removal_case{"no_markers", "<p>caf\xC3\xA9</p>", "<p>caf\xC3\xA9</p>", true},
        removal_case{"other_case_stays", "<!--#TEMPLATE#editable#begin#A#-->x", "<!--#TEMPLATE#editable#begin#A#-->x", true},
        removal_case{"trailing_template_marker_without_closing",
                     "<!--#instance#begin#P#-->a" + editable("A", "b", in_template) + "<!--#template#",
                     "ab<!--#template#", false},
        removal_case{"instance_marker_without_closing_stops_before_templates",
                     editable("A", "x", in_template) + "<!--#instance#begin#P#-->y<!--#instance#end",
                     editable("A", "x", in_template) + "y<!--#instance#end", false},
        removal_case{"markers_joining_into_a_new_one", "<!--#inst<!--#instance#x-->ance#y-->z", "z", true},
        removal_case{"utf8_names", "\xC3\xA9<!--#instance#editable#begin#\xC3\xA9t\xC3\xA9#-->x", "\xC3\xA9x", true}),
    testing::case_name());

// The worked page of a repeated region: one entry of "row".
const std::string edited_frame_open = "<!--#instance#begin#P#-->";
const std::string edited_frame_close = "<!--#instance#end#P#-->";
const std::string edited_rows_open = "<!--#instance#repeated#begin#R#-->\r\n";
const std::string edited_rows_close = "<!--#instance#repeated#end#R#-->";
// Ends at the entry's end marker, without the line break that entry() adds, because the copy is
// cut there too.
const std::string row_entry = std::string(entry_begin) + "\r\nrow" + std::string(entry_end);
// Built from the strings above, which must stay defined before it: such globals of one file are
// initialised in order of definition.
const std::string page = edited_frame_open + edited_rows_open + row_entry + "\r\n" + edited_rows_close + edited_frame_close;

struct placement_case {
    std::string name;
    entry_placement placement;
    std::string expected;
};

class placement_cases : public ::testing::TestWithParam<placement_case> {};

TEST_P(placement_cases, puts_the_copy_at_its_place) {
    const std::int64_t caret = static_cast<std::int64_t>(page.find("row") + 1);
    const std::optional<entry_copy> copy = repeat_entry_copy(page, caret, GetParam().placement);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->entry, row_entry);
    std::string after = page;
    after.insert(copy->offset, copy->entry);
    EXPECT_EQ(after, GetParam().expected);
    EXPECT_EQ(count_instance_repeat_entries(after, "R"), 2);
}

// The copy equals the entry it touches, so "after" and "before" give the same text here.
// "at_beginning" inserts straight behind the region's begin marker, ahead of its line break, and
// "at_end" straight in front of the region's end marker, behind the entry's line break.
INSTANTIATE_TEST_SUITE_P(
    template_edit_texts, placement_cases,
    ::testing::Values(
        placement_case{"after", entry_placement::after,
                       edited_frame_open + edited_rows_open + row_entry + row_entry + "\r\n" + edited_rows_close + edited_frame_close},
        placement_case{"before", entry_placement::before,
                       edited_frame_open + edited_rows_open + row_entry + row_entry + "\r\n" + edited_rows_close + edited_frame_close},
        placement_case{"at_beginning", entry_placement::at_beginning,
                       edited_frame_open + "<!--#instance#repeated#begin#R#-->" + row_entry + "\r\n" + row_entry + "\r\n" +
                           edited_rows_close + edited_frame_close},
        placement_case{"at_end", entry_placement::at_end,
                       edited_frame_open + edited_rows_open + row_entry + "\r\n" + row_entry + edited_rows_close + edited_frame_close}),
    testing::case_name());

TEST(repeat_entry_copy, before_puts_the_copy_in_front_of_the_entry_begin) {
    const std::size_t entry_at = page.find(entry_begin);
    const std::optional<entry_copy> copy =
        repeat_entry_copy(page, static_cast<std::int64_t>(page.find("row")), entry_placement::before);
    ASSERT_TRUE(copy);
    // The offset tells before from after, which the resulting text cannot do when both entries are
    // alike.
    EXPECT_EQ(copy->offset, entry_at);
}

TEST(repeat_entry_copy, between_two_entries_the_copy_spans_both) {
    const std::string two = edited_frame_open + edited_rows_open + entry("a") + entry("b") + edited_rows_close + edited_frame_close;
    // The caret stands exactly at the begin marker of the second entry. That marker does not count
    // as lying before the caret, so the copy starts at entry a and runs to the end marker of entry
    // b.
    const std::size_t between = two.find(entry("b"));
    const std::optional<entry_copy> copy = repeat_entry_copy(two, static_cast<std::int64_t>(between), entry_placement::after);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->entry, entry("a") + std::string(entry_begin) + "\r\nb" + std::string(entry_end));
}

TEST(repeat_entry_copy, refuses_outside_an_entry) {
    const std::int64_t locked = static_cast<std::int64_t>(edited_frame_open.size()) - 1;
    EXPECT_FALSE(repeat_entry_copy(page, locked, entry_placement::after));
    EXPECT_FALSE(repeat_entry_copy(page, 0, entry_placement::after));
    EXPECT_FALSE(repeat_entry_copy(page, static_cast<std::int64_t>(page.size()), entry_placement::after));
    // The caret lies between x and y in an editable region nested in the entry; the inner region
    // decides, so no copy is offered.
    const std::string cell = edited_frame_open + edited_rows_open + entry(editable("c", "xy")) + edited_rows_close + edited_frame_close;
    EXPECT_FALSE(repeat_entry_copy(cell, static_cast<std::int64_t>(cell.find("xy") + 1), entry_placement::after));
    // The caret is in the repeated region, but no entry surrounds it, so even at_end has nothing
    // to copy.
    const std::string no_entry = edited_frame_open + edited_rows_open + "plain" + edited_rows_close + edited_frame_close;
    EXPECT_FALSE(repeat_entry_copy(no_entry, static_cast<std::int64_t>(no_entry.find("plain") + 2), entry_placement::at_end));
}

}  // namespace
}  // namespace dravik

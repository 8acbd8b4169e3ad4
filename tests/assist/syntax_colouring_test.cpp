/*
 * Checks which style each byte gets from a colouring pass, how far a pass reaches, and what it
 * leaves as it was. A typical test opens a text in the untouched style, runs a pass and compares a
 * pattern of one letter per byte, in which "#" shows bytes the pass did not reach. The passes
 * covered take a given range, the tag at the caret or the visible lines; colour_as_shown colours
 * the visible lines and defers the others until their styles are wanted. Small editor subclasses
 * count looks, watch the event switch or read styles without setting off deferred colouring.
 */
#include "assist/syntax_colouring.h"

#include <gtest/gtest.h>

#include "assist/syntax_looks.h"
#include "support/named_case.h"
#include "syntax_colouring_fixture.h"

namespace dravik {
namespace {

using testing::style_pattern;
using testing::untouched;

using colouring = testing::colouring_fixture<memory_editor>;

struct range_case {
    const char* name;
    std::string text;
    // Byte offsets, with last just behind the range.
    std::ptrdiff_t first, last;  // last -1: the whole text
    std::string expected;
};

// GoogleTest prints a parameter through this operator, so a failure shows the name of the case.
std::ostream& operator<<(std::ostream& out, const range_case& c) { return out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct colouring_ranges : colouring, ::testing::WithParamInterface<range_case> {};

TEST_P(colouring_ranges, give_each_byte_its_style) {
    const range_case& c = GetParam();
    // A pattern is counted out by hand, one letter per byte. Without this check a miscounted case
    // would look like a fault in the colouring.
    ASSERT_EQ(c.text.size(), c.expected.size()) << "the case itself is malformed";
    open(c.text);
    colours.set_color_syntax_range(c.first, c.last < 0 ? static_cast<std::ptrdiff_t>(c.text.size()) : c.last);
    EXPECT_EQ(pattern(), c.expected) << c.text;
}

// A value takes its quotes along: in "<a href='x.html' target=_top>" the first value starts at 8
// and covers 8 bytes, quotes included, while the bare one covers 4. A tag's own style ends with
// the first CR. In the two-line case the CR at 11 is still "a", the 9 bytes up to the second "="
// are plain, and the value after them is coloured again.
INSTANTIATE_TEST_SUITE_P(
    whole_texts, colouring_ranges,
    ::testing::Values(
        range_case{"anchor_with_quoted_and_bare_values", "<a href='x.html' target=_top>go</a>", 0, -1,
                   "aaaaaaaa========aaaaaaaa====a..aaaa"},
        range_case{"any_case_and_end_tags", "<B>x</b>", 0, -1, "bbb.bbbb"},
        range_case{"unknown_names_doctype_and_a_name_at_the_end_stay_plain", "<b><foo><!DOCTYPE html>a<b", 0, -1,
                   "bbb......................."},
        range_case{"tag_on_two_lines_to_its_first_cr_values_on_both", "<a href=\"x\"\r\n target=\"_top\">go</a>", 0,
                   -1, "aaaaaaaa===a.........======...aaaa"},
        range_case{"comment_with_a_blank", "<!-- note -->x", 0, -1, "ccccccccccccc."},
        range_case{"comment_without_a_blank_stays_plain", "<!--note-->", 0, -1, "..........."},
        range_case{"template_region_marker_with_its_value", "<!--#template#editable# name=\"x\" -->", 0, -1,
                   "eeeeeeeeeeeeeeeeeeeeeeeeeeeee===eeee"},
        range_case{"longest_name_in_the_dictionary", "<!--#template#repeat_entry#>", 0, -1,
                   "rrrrrrrrrrrrrrrrrrrrrrrrrrrr"},
        range_case{"tag_in_a_script_string", "<script>document.write('<b>')</script>", 0, -1,
                   "ssssssss................bbb..sssssssss"},
        range_case{"tag_inside_a_value_paints_over_it", "<a title=\"<b>\">", 0, -1, "aaaaaaaaa=bbb.."},
        range_case{"empty_quoted_value_colours_its_quotes", "<a href=''>", 0, -1, "aaaaaaaa==a"},
        range_case{"attribute_without_equals_keeps_the_tag_style", "<td nowrap>x", 0, -1, "ddddddddddd."},
        range_case{"tag_without_end_runs_to_the_end_of_the_text", "<b title=x", 0, -1, "bbbbbbbbb="},
        range_case{"end_tag_values_take_no_value_style", "</a href='x'>", 0, -1, "aaaaaaaaaaaaa"},
        range_case{"offsets_are_bytes", "\xC3\xA9<b>\xC3\xA9", 0, -1, "..bbb.."},
        range_case{"tag_without_configured_colour_keeps_its_own_style", "<p>x</p>", 0, -1, "ppp.pppp"},
        range_case{"last_byte_of_the_text_is_never_examined", "a<", 0, -1, ".."}),
    testing::case_name{});

// The reset to plain is limited to the range, but a tag's colours may reach beyond it on both
// sides. For the range 0 to 3 of "<a href='x'\r\nid='y'>" the tag is coloured up to its CR at 11
// and the value at 16 to 18 as well, while the bytes between them and the closing bracket stay
// "#". In "x<b>" with the range 0 to 2, the "<" is the range's last byte: it is reset, but no tag
// is looked for there.
INSTANTIATE_TEST_SUITE_P(
    parts_of_texts, colouring_ranges,
    ::testing::Values(
        range_case{"only_the_range_is_reset", "<b>x</b><b>y</b>", 4, 8, "####bbbb########"},
        range_case{"tag_just_before_the_range_is_recoloured", "<b>xy", 1, 3, "bbb##"},
        range_case{"last_byte_of_the_range_is_not_examined", "x<b>", 0, 2, "..##"},
        range_case{"empty_range_colours_nothing", "<b>x", 2, 2, "####"},
        range_case{"tag_reaching_past_the_range", "<b>xyz", 0, 2, "bbb###"},
        range_case{"values_on_the_next_line_past_the_range", "<a href='x'\r\nid='y'>", 0, 3,
                   "aaaaaaaa===a####===#"},
        range_case{"range_past_the_text_is_cut", "<b>x", 0, 100, "bbb."},
        range_case{"negative_start_is_the_text_start", "<b>x", -5, 4, "bbb."},
        range_case{"end_before_start_colours_nothing", "<b>x", 3, 1, "####"}),
    testing::case_name{});

TEST_F(colouring, looks_come_from_the_syntax_styles_without_backgrounds) {
    // Set after the colouring was built, so the look found below shows that the tables are read at
    // the time of the pass.
    styles.tag_text_colors[static_cast<std::size_t>(tag("a"))] = "4210816";  // 0x404080
    open("<a>x</a>");
    colours.set_color_syntax_range(0, 8);
    // The flags are bold, italic and underline, in that order. The fixture also configures
    // background colours, which have no part in the looks compared here.
    EXPECT_EQ(editbox.look(text_styles::tag(tag("a"))), (text_look{0x404080, false, false, true}));
    EXPECT_TRUE(editbox.look(text_styles::tag(tag("b"))).bold);
    EXPECT_EQ(editbox.look(text_styles::attribute_value), (text_look{0x0000FF, false, true, false}));
    EXPECT_EQ(editbox.look(text_styles::plain), text_look{});
    EXPECT_EQ(editbox.look(text_styles::tag(tag("p"))), text_look{}) << "no colour configured: plain";
}

// An editor that counts the looks it is given.
class look_counting_editor : public memory_editor {
public:
    // Counts before passing on, so a look equal to the present one would count too.
    void set_look(style_number style, const text_look& look) override {
        ++looks_set;
        memory_editor::set_look(style, look);
    }
    int looks_set = 0;
};

// The first call has to set something, or the zero after the second would prove nothing. Then one
// tag and the attribute value change, which makes exactly two looks.
TEST(colouring_looks, only_looks_that_changed_reach_the_editor) {
    auto dictionary = make_builtin_tag_dictionary();
    syntax_style_tables styles = testing::lettered_styles(*dictionary);
    look_counting_editor editbox;
    apply_syntax_looks(editbox, styles);
    EXPECT_GT(editbox.looks_set, 0);
    editbox.looks_set = 0;
    apply_syntax_looks(editbox, styles);
    EXPECT_EQ(editbox.looks_set, 0) << "nothing changed: no redraw";
    styles.tag_italic[static_cast<std::size_t>(dictionary->findtag("td"))] = true;
    styles.attr_value_bold = true;
    apply_syntax_looks(editbox, styles);
    EXPECT_EQ(editbox.looks_set, 2);
    EXPECT_TRUE(editbox.look(text_styles::tag(dictionary->findtag("td"))).italic);
    EXPECT_TRUE(editbox.look(text_styles::attribute_value).bold);
}

// The fixture makes "b" bold. A colour that is not a decimal number drops the bold as well, and
// the whole look is plain; with "255" the bold is back.
TEST_F(colouring, a_colour_that_is_no_number_looks_plain) {
    styles.tag_text_colors[static_cast<std::size_t>(tag("b"))] = "#FF0000";
    EXPECT_EQ(tag_look(styles, tag("b")), text_look{});
    styles.tag_text_colors[static_cast<std::size_t>(tag("b"))] = "255";
    EXPECT_EQ(tag_look(styles, tag("b")), (text_look{255, true, false, false}));
}

TEST_F(colouring, reads_the_text_as_it_is_now_and_changes_neither_text_nor_selection) {
    open("x");
    int changes = 0;
    editbox.add_change_listener([&] { ++changes; });
    editbox.set_selection({1, 0});
    editbox.replace_selection("<b>y</b>");
    editbox.set_selection({2, 3});
    // Starts the count again, so changes reported for the edits above are not charged to the pass.
    changes = 0;
    colours.set_color_syntax_range(0, 9);
    EXPECT_EQ(pattern(), ".bbb.bbbb");
    EXPECT_EQ(editbox.text(), "x<b>y</b>");
    EXPECT_EQ(editbox.selection(), (text_range{2, 3}));
    EXPECT_EQ(changes, 0);
}

TEST_F(colouring, text_typed_after_a_pass_is_plain_and_a_selection_keeps_its_colours) {
    open("<b>x</b>");
    editbox.set_selection({3, 0});
    // Sets the style for text typed at the empty selection. The pass has to put it back to plain,
    // or the "y" typed next would come out as "b" and the pattern would begin "bbbb".
    editbox.set_selection_style(text_styles::tag(tag("b")));
    colours.set_color_syntax_range(0, 8);
    editbox.replace_selection("y");
    EXPECT_EQ(pattern(), "bbb..bbbb");

    editbox.set_selection({0, 3});
    colours.set_color_syntax_range(0, 9);
    EXPECT_EQ(pattern(), "bbb..bbbb") << "the selected tag keeps its colour";
    EXPECT_EQ(editbox.selection(), (text_range{0, 3}));
}

// The tag opens 10 bytes before a value of 3 MiB, and the caret stands at the very end. The answer
// still has to be "b", although the "<" lies megabytes back. The fill covers a stretch before the
// caret, at least the 4096 bytes looked at here, and uses the tag's style even though those bytes
// belong to an attribute value.
TEST_F(colouring, a_key_deep_in_a_tag_of_megabytes_recolours_what_lies_before_the_caret_and_not_the_far_start) {
    const std::string value(3 * 1024 * 1024, 'x');
    open("<b title=\"" + value);
    const auto caret = static_cast<std::ptrdiff_t>(editbox.length());
    EXPECT_EQ(colours.colorize_tag_at_caret(caret, no_tag), tag("b"));
    const std::string styles = pattern();
    EXPECT_EQ(styles.substr(styles.size() - 4096), std::string(4096, 'b')) << "the text before the caret";
    EXPECT_EQ(styles.substr(0, 11), std::string(11, '#')) << "the tag's start, megabytes back, is not refilled";
}

// An editor that notes the suppression switch whenever a style reaches it.
class watching_editor : public memory_editor {
public:
    // Keeps a reference, so the watched switch has to outlive the editor; the test declares it
    // first for that reason.
    explicit watching_editor(const bool& watched) : watched_(watched) {}
    // One entry for each call that brings styles, holding the switch as it was at that moment.
    std::vector<bool> seen;

protected:
    // Both ways by which styles arrive are overridden, this one for a single style over a range
    // and set_styles for a run of them, so the notes do not depend on which one a pass uses.
    void fill_styles(text_range range, style_number style) override {
        seen.push_back(watched_);
        memory_editor::fill_styles(range, style);
    }
    void set_styles(std::size_t position, std::span<const style_number> styles) override {
        seen.push_back(watched_);
        memory_editor::set_styles(position, styles);
    }

private:
    const bool& watched_;
};

TEST(colouring_events, the_pass_runs_with_editor_events_suppressed_and_gives_the_switch_back) {
    auto dictionary = make_builtin_tag_dictionary();
    syntax_style_tables styles = testing::lettered_styles(*dictionary);
    bool suppress = false;
    watching_editor editbox(suppress);
    syntax_colouring colours(editbox, *dictionary, styles, suppress);
    editbox.set_text("<a href='x'\r\nid='y'>");
    // Drops what set_text may have noted, as that ran before the pass with the switch off.
    editbox.seen.clear();

    colours.set_color_syntax_range(0, 3);
    // Comparing with a vector of the same length passes for an empty one as well; the size check
    // that follows rules this out.
    EXPECT_EQ(editbox.seen, std::vector<bool>(editbox.seen.size(), true));
    EXPECT_GE(editbox.seen.size(), 2u) << "the range and the runs past it";
    EXPECT_FALSE(suppress);

    // The pass has to restore the value it found. Simply setting the switch to false at the end
    // would turn events back on in the middle of a caller's own suppressed work.
    suppress = true;
    colours.set_color_syntax_range(0, 3);
    EXPECT_TRUE(suppress) << "a caller that had suppressed events keeps them suppressed";
}

TEST_F(colouring, visible_colouring_reaches_fifteen_times_the_lines_that_fit_from_the_first_visible) {
    std::string text;
    for (int line = 0; line < 10; ++line) text += "<b>x</b>\r\n";
    open(text);
    editbox.set_first_visible_line(2);
    editbox.set_view_metrics(4, 20);  // 60 twips over 20: three lines below the first visible
    colours.colorize_visible();
    const std::string untouched_line(10, '#');
    const std::string coloured_line = "bbb.bbbb..";
    std::string expected = untouched_line + untouched_line;
    for (int line = 2; line < 5; ++line) expected += coloured_line;
    expected += "bbb.bbbb##";  // line 5 ends before its line break
    for (int line = 6; line < 10; ++line) expected += untouched_line;
    EXPECT_EQ(pattern(), expected);
}

TEST_F(colouring, visible_colouring_stops_at_the_end_of_the_last_line) {
    open("x\r\n<b>y</b>\r\n<td>");
    editbox.set_first_visible_line(1);
    editbox.set_view_metrics(600, 16);
    colours.colorize_visible();
    EXPECT_EQ(pattern(), "###bbb.bbbb..dddd");
}

// The text is a single line of 2 MiB, so a reach counted in lines would take in the whole of it.
TEST_F(colouring, visible_colouring_of_a_long_line_colours_a_stretch_around_the_caret) {
    std::string text;
    while (text.size() < 2 * 1024 * 1024) text += "<b>x</b>";
    open(text);
    editbox.set_view_metrics(600, 16);
    editbox.set_selection({1024 * 1024, 0});
    colours.colorize_visible();
    const std::string seen = pattern();
    // The pattern repeats every 8 bytes and 1 MiB is a multiple of 8, so the caret stands exactly
    // between two copies, and the 16 bytes around it are two whole ones.
    EXPECT_EQ(seen.substr(1024 * 1024 - 8, 16), "bbb.bbbbbbb.bbbb");
    EXPECT_EQ(seen.substr(0, 8), "########") << "far before the caret, on the same line";
    EXPECT_EQ(seen.substr(seen.size() - 8), "########") << "far after it";
}

// An editor whose styles can be looked at as they stand, without colouring what is deferred.
struct styles_as_they_stand : memory_editor {
    // pattern() reads through styles_in, which first has the deferred parts coloured and so would
    // change the very state to be seen; read_styles gives what is stored.
    std::vector<style_number> standing() const { return read_styles({0, length()}); }
};

using colouring_as_shown = testing::colouring_fixture<styles_as_they_stand>;

TEST_F(colouring_as_shown, the_visible_reach_is_coloured_at_once_and_every_other_line_once_it_is_wanted) {
    // Twelve lines of 10 bytes fill offsets 0 to 119. After them come 14 bytes of a tag's first
    // line, 10 of its second and 8 of a last line, the 32 bytes the patterns below add up as 14 +
    // 10 + 8.
    std::string text;
    for (int line = 0; line < 12; ++line) text += "<b>x</b>\r\n";
    text += "<img src=\"a\"\r\nalt='b'>\r\n<b>y</b>";
    open(text);
    editbox.set_first_visible_line(2);
    editbox.set_view_metrics(4, 20);  // 60 twips over 20: three lines below the first visible
    colours.colour_as_shown();
    const std::string untouched_line(10, '#');
    const std::string coloured_line = "bbb.bbbb..";
    std::string expected = untouched_line + untouched_line + coloured_line + coloured_line + coloured_line +
                           "bbb.bbbb##";  // line 5 ends before its line break
    for (int line = 6; line < 12; ++line) expected += untouched_line;
    expected += std::string(14 + 10 + 8, '#');
    EXPECT_EQ(style_pattern(editbox.standing(), *dictionary), expected);

    // Wanted at line 8 (as a view scrolled there draws it, or a command reads its styles): line 8
    // and the three below it.
    EXPECT_EQ(editbox.style_at(editbox.line_start(8) + 1), text_styles::tag(tag("b")));
    const std::string now = style_pattern(editbox.standing(), *dictionary);
    EXPECT_EQ(now.substr(0, 80), expected.substr(0, 80)) << "the lines above are as they were";
    EXPECT_EQ(now.substr(80, 40), coloured_line + coloured_line + coloured_line + "bbb.bbbb##");
    EXPECT_EQ(now.substr(120), std::string(14 + 10 + 8, '#')) << "below the reach";

    // The rest read at once: the same colours as the whole text coloured in one pass, also of the
    // attribute value on the line after its tag's "<", which a part of its own begins at.
    EXPECT_EQ(editbox.style_at(editbox.line_start(13) + 5), text_styles::attribute_value);
    // Taken before the full pass below, which would otherwise overwrite the colours to be
    // compared. Reading the whole text also leaves nothing deferred.
    const std::string whole = pattern();
    EXPECT_FALSE(editbox.has_deferred_styles());
    colours.set_color_syntax_range(0, static_cast<std::ptrdiff_t>(text.size()));
    EXPECT_EQ(whole, pattern());
}

// Two of the three lines are still deferred after the first call. A full pass has coloured them,
// so the deferral has to end, or a later read would do the same work again.
TEST_F(colouring_as_shown, text_recoloured_from_scratch_is_deferred_no_longer) {
    open("<b>x</b>\r\n<b>y</b>\r\n<b>z</b>");
    editbox.set_view_metrics(0, 20);  // a control of no height: the first line alone
    colours.colour_as_shown();
    EXPECT_TRUE(editbox.has_deferred_styles());
    colours.set_color_syntax_range(0, static_cast<std::ptrdiff_t>(editbox.length()));
    EXPECT_FALSE(editbox.has_deferred_styles());
}

// An empty text has a first line but no bytes, so the reach is empty and must be handled without
// reading a character.
TEST_F(colouring, visible_colouring_of_an_empty_text_colours_nothing) {
    open("");
    editbox.set_view_metrics(600, 16);
    colours.colorize_visible();
    EXPECT_EQ(pattern(), "");
}

// The table is built without a dictionary, so it cannot hold real tag numbers. A 1 merely stands
// for "b", and the test puts in the number the dictionary gives.
struct caret_case {
    const char* name;
    std::string text;
    std::ptrdiff_t caret;
    int caret_tag_index;  // no_tag or the tag number of "b"
    int expected;         // -1, or the tag number of "b"
    std::string pattern;
};

std::ostream& operator<<(std::ostream& out, const caret_case& c) { return out << c.name; }

struct colouring_at_caret : colouring, ::testing::WithParamInterface<caret_case> {};

// The last tag index passed in decides about colouring: no_tag means that the caret has just
// entered a tag, while a known one means that it was there before, and then only the answer is
// given.
TEST_P(colouring_at_caret, answers_the_tag_and_colours_it_only_when_entered) {
    const caret_case& c = GetParam();
    open(c.text);
    const int b = tag("b");
    const int answer = colours.colorize_tag_at_caret(c.caret, c.caret_tag_index == no_tag ? no_tag : b);
    EXPECT_EQ(answer, c.expected < 0 ? -1 : b);
    EXPECT_EQ(pattern(), c.pattern);
}

// For "<b\r\n" with the caret at 2, the call colours the two bytes before the caret and answers
// "b"; with "b" passed in, the answer is the same but the pattern stays "####". In "<b>x" the
// caret at 3 is behind the closing bracket, so the answer is -1. A caret at 9 in a text of 3 bytes
// is not moved back to the end but also gives -1.
INSTANTIATE_TEST_SUITE_P(
    cases, colouring_at_caret,
    ::testing::Values(caret_case{"caret_at_the_start", "<b\r\n", 0, no_tag, -1, "####"},
                      caret_case{"typing_into_a_new_tag_colours_it_to_the_caret", "<b\r\n", 2, no_tag, 1, "bb##"},
                      caret_case{"caret_already_in_a_tag_colours_nothing", "<b\r\n", 2, 1, 1, "####"},
                      caret_case{"after_the_last_tag", "<b>x", 3, no_tag, -1, "####"},
                      caret_case{"no_tag_before_the_caret", "ab c", 2, no_tag, -1, "####"},
                      caret_case{"unknown_tag", "<foo \r\n", 4, no_tag, -1, "#######"},
                      caret_case{"caret_past_the_end", "<b ", 9, no_tag, -1, "###"},
                      caret_case{"name_typed_at_the_end_of_the_text_is_coloured", "x<b", 3, no_tag, 1, "#bb"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik

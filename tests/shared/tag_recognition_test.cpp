/*
 * Fixes the answers of the functions that tell which tag, word or bracket lies at a caret offset.
 * Named rows of marked text are run through doc(), a memory_editor and an editor_text_mirror, and
 * separate tests cover offsets outside the text and the empty text. Offsets count the bytes before
 * the caret, so a scan backwards starts at the byte just before it. Quotes play no part in these
 * scans: a bracket within a quoted value is treated like any other.
 */
#include "shared/tag_recognition.h"

#include <gtest/gtest.h>

#include <memory>

#include "shared/markup_scan.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::doc;
using testing::marked_text;

// Holds the dictionary for the tests that need tag numbers; the suites about words and brackets do
// without it.
class recognition : public ::testing::Test {
protected:
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
};

// ---- find_tag_number_at ----

struct tag_at_case {
    const char* name;
    std::string marked;
    int expected;
    // A fault differs from an ordinary no_tag: the caret may well stand outside any tag, and the
    // completion values are then left as they were.
    bool fault;  // the completion values are set to no_tag and -1
};

// recognition already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class tag_at : public recognition, public ::testing::WithParamInterface<tag_at_case> {};

TEST_P(tag_at, answers_the_open_start_tag) {
    const tag_at_case& c = GetParam();
    marked_text d = doc(c.marked);
    memory_editor editor(d.text);
    editor_text_mirror mirror(editor);
    // 5 and 7 are arbitrary marks that differ from the fault values, so an unwanted write shows
    // up.
    completion_values completion{5, 7};
    EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, d.caret), c.expected);
    if (c.fault) {
        EXPECT_EQ(completion.completion_tag_number, no_tag);
        EXPECT_EQ(completion.completion_context_position, -1);
    } else {
        EXPECT_EQ(completion.completion_tag_number, 5) << "left alone unless the mirror cannot be read";
        EXPECT_EQ(completion.completion_context_position, 7);
    }
}

// The nearest bracket before the caret decides. In the row with x>y in quotes that is a closing
// one, so the answer is no_tag although the a tag is still open. A blank, CR, LF or equals sign
// ends the name but a tab doesn't, so the name in the tab row runs on past td and is unknown. With
// the default mode a name may also end with the text, so "<p>text<tab" followed by "le" still
// gives 80. The generated test names must be unique and hold only letters, digits and underscores,
// as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    cases, tag_at,
    ::testing::Values(
        tag_at_case{"offset_zero", "|<table border=1>", no_tag, false},
        tag_at_case{"just_after_the_bracket", "<|table border=1>", 80, false},
        tag_at_case{"inside_the_name", "<ta|ble border=1>", 80, false},
        tag_at_case{"inside_an_attribute_name", "<table bor|der=1>", 80, false},
        tag_at_case{"inside_a_bare_value", "<table border=1|>", 80, false},
        tag_at_case{"after_the_closing_bracket", "<table border=1>|", no_tag, false},
        tag_at_case{"name_in_capitals", "<TABLE |border=1>", 80, false},
        tag_at_case{"cr_ends_the_name", "<br|\r\n", 13, false},
        tag_at_case{"lf_ends_the_name", "<br|\n>", 13, false},
        tag_at_case{"tab_belongs_to_the_name", "<td\tvalign|=top>", no_tag, false},
        tag_at_case{"equals_ends_the_name", "<input=|x>", 47, false},
        tag_at_case{"quoted_closing_bracket_counts", "<a href=\"x>y\" |title=z>", no_tag, false},
        tag_at_case{"quoted_opening_bracket_starts_a_tag", "<p title=\"<b |x\">", 6, false},
        tag_at_case{"end_tag_is_no_start_tag", "</table|>", no_tag, false},
        tag_at_case{"blank_after_the_bracket", "< table|>", no_tag, false},
        tag_at_case{"empty_tag", "<>|", no_tag, false},
        tag_at_case{"unknown_name", "<blink|>", no_tag, false},
        tag_at_case{"no_bracket_before_the_caret", "plain |text<p>", no_tag, false},
        tag_at_case{"after_multibyte_text", "<p>\xC3\xA9t\xC3\xA9<em|>", 28, false},
        tag_at_case{"page_ending_in_a_tag_name", "<p>text</p><table|", 80, false},
        tag_at_case{"caret_inside_a_name_at_the_end", "<p>text<tab|le", 80, false},
        tag_at_case{"bracket_at_the_end", "text<|", no_tag, false}),
    testing::case_name());

TEST_F(recognition, outside_completion_a_name_at_the_end_of_the_text_is_no_tag) {
    // The same three texts are no fault in the table above, where the mode is left at its default.
    // With name_at_text_end::no_tag, running into the end of the text is reported as a fault, even
    // for the lone bracket.
    for (const char* marked : {"<p>text</p><table|", "<p>text<tab|le", "text<|"}) {
        marked_text d = doc(marked);
        memory_editor editor(d.text);
        editor_text_mirror mirror(editor);
        completion_values completion{5, 7};
        EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, d.caret, name_at_text_end::no_tag), no_tag)
            << marked;
        EXPECT_EQ(completion.completion_context_position, -1) << marked;
        // start_tag_number_at takes no completion values and has to agree with the no_tag mode.
        EXPECT_EQ(start_tag_number_at(mirror, *dictionary, d.caret), no_tag) << marked;
    }
}

TEST_F(recognition, tag_at_offsets_outside_the_text_is_a_fault) {
    memory_editor editor("<p>");
    editor_text_mirror mirror(editor);
    // For a text of three bytes these are one too low, one too high and one far too high. The last
    // has its low 32 bits all zero, so cutting it down to 32 bits would turn it into the valid
    // offset 0.
    for (std::ptrdiff_t offset : {std::ptrdiff_t{-1}, std::ptrdiff_t{4}, std::ptrdiff_t{1} << 40}) {
        completion_values completion;
        EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, offset), no_tag) << offset;
        EXPECT_EQ(completion.completion_tag_number, no_tag) << offset;
        EXPECT_EQ(completion.completion_context_position, -1) << offset;
    }
    // Offset 3 equals the length and is still allowed. The position keeps its initial 0, which
    // proves that no fault was recorded.
    completion_values at_end;
    EXPECT_EQ(find_tag_number_at(mirror, *dictionary, at_end, 3), no_tag);
    EXPECT_EQ(at_end.completion_context_position, 0) << "the end of the text is a valid caret offset";
}

// Offset 0 equals the length here too, but an empty text is a fault at any rate, so a range check
// alone is not enough.
TEST_F(recognition, tag_at_on_an_empty_mirror_is_a_fault) {
    memory_editor editor;
    editor_text_mirror mirror(editor);
    completion_values completion;
    EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, 0), no_tag);
    EXPECT_EQ(completion.completion_tag_number, no_tag);
    EXPECT_EQ(completion.completion_context_position, -1);
}

// ---- find_endtag_number_at ----

struct endtag_case {
    const char* name;
    std::string marked;
    int expected;
};

class endtag_at : public recognition, public ::testing::WithParamInterface<endtag_case> {};

TEST_P(endtag_at, answers_the_open_end_tag) {
    const endtag_case& c = GetParam();
    marked_text d = doc(c.marked);
    memory_editor editor(d.text);
    // The temporary mirror lives until the end of the full expression, long enough for the call.
    EXPECT_EQ(find_endtag_number_at(editor_text_mirror(editor), *dictionary, d.caret), c.expected);
}

// The name is read forward from the bracket beyond the caret, so "</ta" followed by "ble>" gives
// 80. An end tag cut off by the end of the text gives no_tag, unlike a start tag in the default
// mode above. br has no end tag, so "</br>" is not recognised.
INSTANTIATE_TEST_SUITE_P(
    cases, endtag_at,
    ::testing::Values(
        endtag_case{"inside_an_end_tag", "<table></table|>", 80},
        endtag_case{"name_read_past_the_caret", "</ta|ble>", 80},
        endtag_case{"end_tag_in_capitals", "</LEGEND|>", 52},
        endtag_case{"inside_a_start_tag", "<table|>", no_tag},
        endtag_case{"inside_a_start_tag_with_attributes", "<table border=1|>", no_tag},
        endtag_case{"after_the_end_tag", "</table>|", no_tag},
        endtag_case{"closing_bracket_right_after_the_opening", "<>|", no_tag},
        endtag_case{"element_without_closing_tag", "</br|>", no_tag},
        endtag_case{"offset_zero", "|</table>", no_tag},
        endtag_case{"end_tag_cut_off_by_the_end", "<p></table|", no_tag},
        endtag_case{"empty_text", "|", no_tag}),
    testing::case_name());

TEST_F(recognition, endtag_at_offsets_outside_the_text_answers_no_tag) {
    memory_editor editor("</p>");
    editor_text_mirror mirror(editor);
    // Offset 3 lies within the end tag, while 5 is one past the last valid offset. There are no
    // completion values here, so a bad offset looks the same to the caller as a caret outside any
    // end tag.
    EXPECT_EQ(find_endtag_number_at(mirror, *dictionary, 3), 64);
    EXPECT_EQ(find_endtag_number_at(mirror, *dictionary, -1), no_tag);
    EXPECT_EQ(find_endtag_number_at(mirror, *dictionary, 5), no_tag);
}

// ---- find_tag_number_in_text ----

struct in_text_case {
    const char* name;
    std::string text;
    std::ptrdiff_t position;
    int expected;
};

class tag_in_text : public recognition, public ::testing::WithParamInterface<in_text_case> {};

TEST_P(tag_in_text, answers_the_open_start_tag) {
    const in_text_case& c = GetParam();
    // This variant reads a plain string and needs neither editor nor mirror.
    EXPECT_EQ(find_tag_number_in_text(*dictionary, c.text, c.position), c.expected);
}

// Position n looks back from byte n - 1, so in "<img>" position 5 meets the closing bracket first
// and gives no_tag. The name rules differ from find_tag_number_at: an equals sign does not end the
// name, so "<input=x>" is unknown here but gives 47 there. A name cut off by the end of the text
// counts.
INSTANTIATE_TEST_SUITE_P(
    cases, tag_in_text,
    ::testing::Values(
        in_text_case{"img_at_position_one", "<img src=\"a.png\">", 1, 46},
        in_text_case{"inside_the_attributes", "<img src=\"a.png\">", 10, 46},
        in_text_case{"on_the_closing_bracket", "<img>", 5, no_tag},
        in_text_case{"closing_bracket_between", "<img>text", 7, no_tag},
        in_text_case{"equals_belongs_to_the_name", "<input=x>", 3, no_tag},
        in_text_case{"tab_belongs_to_the_name", "<td\tx>", 2, no_tag},
        in_text_case{"cr_ends_the_name", "<br\r\n>", 2, 13},
        in_text_case{"name_cut_off_by_the_end", "<table", 3, 80},
        in_text_case{"beyond_the_end", "<img>", 6, no_tag},
        in_text_case{"position_zero", "<img>", 0, no_tag},
        in_text_case{"no_bracket", "text", 2, no_tag}),
    testing::case_name());

// ---- get_word_before ----

struct word_case {
    const char* name;
    std::string marked;
    std::string expected;
};

// No dictionary is needed to find a word, so this suite takes its parameter from a plain
// TestWithParam.
class word_before : public ::testing::TestWithParam<word_case> {};

TEST_P(word_before, answers_the_word_being_typed) {
    const word_case& c = GetParam();
    marked_text d = doc(c.marked);
    memory_editor editor(d.text);
    EXPECT_EQ(get_word_before(editor_text_mirror(editor), d.caret), c.expected);
}

// While a value is being typed the answer is the attribute's name: "<td width=10" gives "width",
// not "10". A blank inside quotes still separates, so "one two" gives "two". When the word starts
// after a line end or at the start of the text, the equals sign stays in it, as in "c=d" and
// "x=1".
INSTANTIATE_TEST_SUITE_P(
    cases, word_before,
    ::testing::Values(
        word_case{"attribute_name_before_equals", "<a href=|", "href"},
        word_case{"nothing_after_the_blank", "<a |", ""},
        word_case{"whole_line_after_cr_lf", "<p>\r\nsome_line|", "some_line"},
        word_case{"whole_text_without_delimiters", "anything|", "anything"},
        word_case{"attribute_name_while_a_bare_value_is_typed", "<td width=10|", "width"},
        word_case{"attribute_name_inside_quotes", "<a href=\"pa|", "href"},
        word_case{"text_after_a_blank_inside_quotes", "<a title=\"one two|", "two"},
        word_case{"equals_after_a_line_end_is_kept", "x\r\nc=d|", "c=d"},
        word_case{"equals_without_any_delimiter_is_kept", "x=1|", "x=1"},
        word_case{"tab_is_a_delimiter", "<p\tcla|", "cla"},
        word_case{"tag_name_after_the_bracket", "<tab|", "tab"},
        word_case{"caret_in_the_middle", "<a hr|ef", "hr"},
        word_case{"multibyte_word", "<p>caf\xC3\xA9|", "caf\xC3\xA9"},
        word_case{"offset_zero", "|word", ""}),
    testing::case_name());

TEST(word_before_limits, an_offset_past_the_end_reads_to_the_end) {
    memory_editor editor("<a href");
    // 100 is cut down to the length of 7, unlike in find_tag_number_at, where an offset past the
    // end is a fault.
    EXPECT_EQ(get_word_before(editor_text_mirror(editor), 100), "href");
}

// ---- find_tag_end, find_line_or_tag_end, is_position_in_quotes ----

TEST(tag_end, answers_the_position_of_the_next_closing_bracket) {
    memory_editor editor("<a>b>");
    editor_text_mirror mirror(editor);
    EXPECT_EQ(find_tag_end(mirror, 1), 3);
    // The byte just before the offset is searched too: the bracket at index 2 is found from offset
    // 3 and gives 3 again. A found position is at least 1, which leaves 0 free to mean none.
    EXPECT_EQ(find_tag_end(mirror, 3), 3);
    EXPECT_EQ(find_tag_end(mirror, 4), 5);
    EXPECT_EQ(find_tag_end(mirror, 6), 0) << "beyond the end";
    EXPECT_EQ(find_tag_end(mirror, 0), 0);
    memory_editor none("<a href");
    EXPECT_EQ(find_tag_end(editor_text_mirror(none), 1), 0);
}

struct recognition_line_end_case {
    const char* name;
    std::string text;
    std::ptrdiff_t offset;
    std::ptrdiff_t expected;
};

class line_or_tag_end : public ::testing::TestWithParam<recognition_line_end_case> {};

TEST_P(line_or_tag_end, answers_the_offset_past_cr_or_closing_bracket) {
    const recognition_line_end_case& c = GetParam();
    memory_editor editor(c.text);
    EXPECT_EQ(find_line_or_tag_end(editor_text_mirror(editor), c.offset), c.expected);
}

// The result always lies within the text: with nothing to stop at it is the length, even for
// offset 40 in "ab>". A CR stops the scan just behind it, so in "abc\r\ndef" the answer 4 lies
// between CR and LF. A bare LF is passed over, which gives 6 for "ab\ncd>".
INSTANTIATE_TEST_SUITE_P(
    cases, line_or_tag_end,
    ::testing::Values(
        recognition_line_end_case{"cr_of_the_first_line", "abc\r\ndef", 1, 4},
        recognition_line_end_case{"starts_at_the_byte_before_the_caret", "a>c>", 2, 2},
        recognition_line_end_case{"closing_bracket", "<a href>x", 3, 8},
        recognition_line_end_case{"nothing_after_the_caret", "abc", 1, 3},
        recognition_line_end_case{"bare_lf_does_not_stop", "ab\ncd>", 1, 6},
        recognition_line_end_case{"opening_bracket_does_not_stop", "a<b", 1, 3},
        recognition_line_end_case{"caret_at_the_end", "abc", 3, 3},
        recognition_line_end_case{"caret_beyond_the_end", "ab>", 40, 3},
        recognition_line_end_case{"offset_zero_scans_from_the_start", ">ab", 0, 1},
        recognition_line_end_case{"empty_text", "", 1, 0}),
    testing::case_name());

// The function gets a position but no text, so it has nothing to look for quotes in. Its constant
// false agrees with the rows above in which quoted brackets count.
TEST(position_in_quotes, is_never_inside_quotes) {
    EXPECT_FALSE(is_position_in_quotes(10)) << "inside the value of <a title=\"x>y\">";
    EXPECT_FALSE(is_position_in_quotes(std::size_t{0}));
}

}  // namespace
}  // namespace dravik

// What every editor implementation must do alike: byte offsets over UTF-8 and CR LF, the style
// the inserted text takes, rich text, line arithmetic and range backgrounds. Instantiated for
// memory_editor (core tests) and for the code editor widget (ui tests), so the test double and the
// real control cannot drift apart.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/editor.h"
#include "platform/utf8.h"
#include "support/caret_walk.h"

namespace dravik {
inline void PrintTo(const text_range& range, std::ostream* out) {
    *out << "{" << range.start << ", " << range.length << "}";
}
}  // namespace dravik

namespace dravik::testing {

// Each instantiation says how to make its editor: make_editor<E>(text).
template <typename E>
std::unique_ptr<E> make_editor(const std::string& text);

template <typename E>
class editor_contract : public ::testing::Test {
protected:
    editor& open(const std::string& text) {
        made_ = make_editor<E>(text);
        made_->add_change_listener([this] { ++changes_; });
        return *made_;
    }
    // Opens `text` with the given style per byte.
    editor& open_styled(const std::string& text, const std::vector<style_number>& styles) {
        editor& e = open("");
        e.set_rich_text({text, styles});
        changes_ = 0;
        return e;
    }
    int changes() const { return changes_; }

private:
    std::unique_ptr<E> made_;
    int changes_ = 0;
};

TYPED_TEST_SUITE_P(editor_contract);

TYPED_TEST_P(editor_contract, offsets_are_bytes_with_cr_lf_as_two) {
    editor& e = this->open("\xC3\xA9\r\nx");  // "é", CR LF, "x"
    EXPECT_EQ(e.length(), 5u);
    e.set_selection({2, 0});
    EXPECT_EQ(e.selection(), (text_range{2, 0}));
    e.set_selection({0, 2});
    EXPECT_EQ(e.selected_text(), "\xC3\xA9");
    EXPECT_EQ(e.line_from_position(2), 0u);
    EXPECT_EQ(e.line_from_position(4), 1u);
    EXPECT_EQ(e.line_start(1), 4u);
    EXPECT_EQ(e.line_end(0), 2u);
}

TYPED_TEST_P(editor_contract, replace_selection_leaves_caret_after_and_reports_once) {
    editor& e = this->open("hello world");
    e.set_selection({6, 5});
    e.replace_selection("th\xC3\xA8re");
    EXPECT_EQ(e.text(), "hello th\xC3\xA8re");
    EXPECT_EQ(e.selection(), (text_range{12, 0}));
    EXPECT_EQ(this->changes(), 1);

    e.set_selection({0, 6});
    e.replace_selection("");
    EXPECT_EQ(e.text(), "th\xC3\xA8re");
    EXPECT_EQ(e.selection(), (text_range{0, 0}));
    EXPECT_EQ(this->changes(), 2);
}

// Whether a range is in one style, read in pieces: a difference in the last piece counts too.
TYPED_TEST_P(editor_contract, one_style_names_the_style_only_when_every_byte_has_it) {
    const std::size_t size = (std::size_t{1} << 16) + 10;
    editor& e = this->open(std::string(size, 'x'));
    e.set_style({0, size}, 5);
    EXPECT_EQ(e.one_style_in({0, size}), std::optional<style_number>(5));
    EXPECT_EQ(e.one_style_in({10, size}), std::optional<style_number>(5)) << "cut to the text";
    EXPECT_EQ(e.one_style_in({3, 0}), std::nullopt) << "an empty range has no style";
    e.set_style({size - 2, 1}, 6);
    EXPECT_EQ(e.one_style_in({0, size}), std::nullopt);
    EXPECT_EQ(e.one_style_in({0, size - 2}), std::optional<style_number>(5));
    EXPECT_EQ(e.one_style_in({size - 2, 1}), std::optional<style_number>(6));
}

TYPED_TEST_P(editor_contract, replacing_in_place_styles_like_the_selection_and_places_no_caret) {
    editor& e = this->open("<b>old</b> tail");
    e.set_style({3, 3}, text_styles::tag(4));
    e.set_selection({0, 2});
    e.replace_in_place({3, 3}, "newer");
    EXPECT_EQ(e.text(), "<b>newer</b> tail");
    EXPECT_EQ(e.selection(), (text_range{0, 2})) << "a selection before the change stays";
    EXPECT_EQ(e.styles_in({3, 5}), std::vector<style_number>(5, text_styles::tag(4)));
    EXPECT_EQ(this->changes(), 1);

    e.replace_in_place({100, 0}, "!");  // cut to the text: appended
    EXPECT_EQ(e.text(), "<b>newer</b> tail!");
    EXPECT_EQ(this->changes(), 2);
}

TYPED_TEST_P(editor_contract, selection_is_cut_to_the_text) {
    editor& e = this->open("abc");
    e.set_selection({2, 10});
    EXPECT_EQ(e.selection(), (text_range{2, 1}));
    e.set_selection({99, 1});
    EXPECT_EQ(e.selection(), (text_range{3, 0}));
}

TYPED_TEST_P(editor_contract, inserted_text_takes_its_neighbours_style) {
    struct insertion {
        const char* name;
        text_range selection;
        style_number expected;
    };
    // "abcd" styled 5 6 7 8.
    const insertion cases[] = {
        {"after a byte: its style", {2, 0}, 6},
        {"at the start: the first byte's style", {0, 0}, 5},
        {"over a selection: the first selected byte's style", {1, 2}, 6},
        {"at the end: the last byte's style", {4, 0}, 8},
    };
    for (const insertion& c : cases) {
        SCOPED_TRACE(c.name);
        editor& e = this->open_styled("abcd", {5, 6, 7, 8});
        e.set_selection(c.selection);
        e.replace_selection("xy");
        EXPECT_EQ(e.styles_in({c.selection.start, 2}), (std::vector<style_number>{c.expected, c.expected}));
    }
    editor& empty = this->open("");
    empty.replace_selection("x");
    EXPECT_EQ(empty.style_at(0), text_styles::plain);
}

TYPED_TEST_P(editor_contract, given_style_wins_over_the_neighbour) {
    editor& e = this->open_styled("ab", {5, 5});
    e.set_selection({1, 0});
    e.replace_selection("x", text_styles::attribute_value);
    EXPECT_EQ(e.styles_in({0, 3}), (std::vector<style_number>{5, text_styles::attribute_value, 5}));
}

TYPED_TEST_P(editor_contract, typing_style_holds_until_the_caret_moves) {
    editor& e = this->open_styled("ab", {5, 5});
    e.set_selection({2, 0});
    e.set_selection_style(text_styles::tag(3));
    EXPECT_EQ(e.styles_in({0, 2}), (std::vector<style_number>{5, 5})) << "nothing selected: no text restyled";
    e.replace_selection("x");
    EXPECT_EQ(e.style_at(2), text_styles::tag(3));

    e.set_selection_style(text_styles::plain);
    e.set_selection({0, 0});
    e.set_selection({3, 0});
    e.replace_selection("y");
    EXPECT_EQ(e.style_at(3), text_styles::tag(3)) << "the caret moved: the neighbour's style again";
}

TYPED_TEST_P(editor_contract, selection_style_restyles_a_selection) {
    editor& e = this->open("abcd");
    e.set_selection({1, 2});
    e.set_selection_style(text_styles::tag(200));
    EXPECT_EQ(e.styles_in({0, 4}),
              (std::vector<style_number>{0, text_styles::tag(200), text_styles::tag(200), 0}));
    EXPECT_EQ(e.selection(), (text_range{1, 2}));
}

TYPED_TEST_P(editor_contract, styling_moves_no_selection_and_is_no_change) {
    editor& e = this->open("<b>bold</b>");
    e.set_selection({5, 2});
    e.set_style({0, 3}, text_styles::tag(7));
    e.set_style({7, 100}, text_styles::tag(7));  // cut to the text
    e.set_styles_from(4, std::vector<style_number>{text_styles::attribute_value, text_styles::tag(3)});
    e.set_styles_from(9, std::vector<style_number>(3, text_styles::tag(5)));  // cut to the text
    EXPECT_EQ(e.selection(), (text_range{5, 2}));
    EXPECT_EQ(this->changes(), 0);
    EXPECT_EQ(e.styles_in({0, 11}),
              (std::vector<style_number>{text_styles::tag(7), text_styles::tag(7), text_styles::tag(7), 0,
                                         text_styles::attribute_value, text_styles::tag(3), 0, text_styles::tag(7),
                                         text_styles::tag(7), text_styles::tag(5), text_styles::tag(5)}));
    EXPECT_EQ(e.style_at(11), text_styles::plain) << "past the end";
}

TYPED_TEST_P(editor_contract, rich_text_round_trips) {
    const rich_text page{"<p a=\"v\">\xC3\xA9</p>\r\n", {2, 2, 2, 4, 1, 1, 1, 1, 2, 0, 0, 3, 3, 3, 3, 0, 0}};
    editor& e = this->open("old text");
    e.set_rich_text(page);
    EXPECT_EQ(e.rich_text_in({0, e.length()}), page);
    EXPECT_EQ(e.selection(), (text_range{0, 0}));
    EXPECT_EQ(this->changes(), 1);

    // A part of it, pasted elsewhere, keeps its styles.
    rich_text value = e.rich_text_in({3, 5});
    EXPECT_EQ(value, (rich_text{"a=\"v\"", {4, 1, 1, 1, 1}}));
    e.set_selection({e.length(), 0});
    e.replace_selection(value);
    EXPECT_EQ(e.rich_text_in({17, 5}), value);
    EXPECT_EQ(e.selection(), (text_range{22, 0}));
}

// Ranges read after edits in the middle, where the code editor keeps its text in two parts.
TYPED_TEST_P(editor_contract, a_range_reads_the_bytes_it_covers_cut_to_the_text) {
    editor& e = this->open("<p>caf\xC3\xA9</p>\r\n");
    e.set_selection({3, 0});
    e.replace_selection("le ");
    struct range_case {
        text_range range;
        std::string bytes;
    };
    const range_case cases[] = {
        {{0, 6}, "<p>le "},   {{4, 5}, "e caf"},       {{5, 13}, " caf\xC3\xA9</p>\r\n"}, {{13, 10}, "p>\r\n"},
        {{18, 3}, ""},        {{40, 2}, ""},           {{6, 0}, ""},
    };
    for (const range_case& c : cases) EXPECT_EQ(e.bytes_in(c.range), c.bytes) << c.range.start;
    EXPECT_EQ(e.text(), "<p>le caf\xC3\xA9</p>\r\n");
}

TYPED_TEST_P(editor_contract, rich_text_without_enough_styles_is_plain_where_they_lack) {
    editor& e = this->open("");
    e.set_rich_text({"abc", {4}});
    EXPECT_EQ(e.styles_in({0, 3}), (std::vector<style_number>{4, 0, 0}));
}

TYPED_TEST_P(editor_contract, line_arithmetic) {
    editor& e = this->open("ab\r\ncd\r\n");
    EXPECT_EQ(e.line_count(), 3u) << "a final line end opens an empty last line";
    struct index_case {
        std::ptrdiff_t line;
        std::ptrdiff_t start;
    };
    e.set_selection({5, 0});  // on line 1
    for (index_case c : std::vector<index_case>{{0, 0}, {1, 4}, {2, 8}, {3, -1}, {99, -1}, {-1, 4}, {-7, 4}}) {
        EXPECT_EQ(e.line_index(c.line), c.start) << "line " << c.line;
    }
    EXPECT_EQ(e.line_length(0), 2u);
    EXPECT_EQ(e.line_length(3), 2u) << "a position inside a line end counts for its line";
    EXPECT_EQ(e.line_length(5), 2u);
    EXPECT_EQ(e.line_length(8), 0u);
    EXPECT_EQ(e.line_length(50), 0u) << "past the end: the last line";
    EXPECT_EQ(e.line_from_position(50), 2u);

    editor& lone = this->open("a\nb\rc");
    EXPECT_EQ(lone.line_count(), 3u);
    EXPECT_EQ(lone.line_start(2), 4u);
    EXPECT_EQ(lone.line_end(1), 3u);

    editor& empty = this->open("");
    EXPECT_EQ(empty.line_count(), 1u);
    EXPECT_EQ(empty.line_index(0), 0);
    EXPECT_EQ(empty.line_index(1), -1);
    EXPECT_EQ(empty.line_length(0), 0u);
}

TYPED_TEST_P(editor_contract, looks_are_kept_per_style) {
    editor& e = this->open("x");
    const text_look look{0x9D93FF, true, false, true};
    e.set_look(text_styles::tag(200), look);
    EXPECT_EQ(e.look(text_styles::tag(200)), look);
    EXPECT_EQ(e.look(text_styles::tag(199)), text_look{});
}

TYPED_TEST_P(editor_contract, range_background_follows_the_text) {
    const colour_value pink = 0x939DFF;  // red 255, green 157, blue 147
    editor& e = this->open("0123456789");
    e.set_selection({1, 0});
    e.set_range_background({4, 3}, pink);
    EXPECT_EQ(e.selection(), (text_range{1, 0}));
    EXPECT_EQ(this->changes(), 0);
    EXPECT_FALSE(e.range_background_at(3));
    EXPECT_EQ(e.range_background_at(4), pink);
    EXPECT_EQ(e.range_background_at(6), pink);
    EXPECT_FALSE(e.range_background_at(7));

    e.replace_selection("ab");  // before the range: it moves along
    EXPECT_FALSE(e.range_background_at(5));
    EXPECT_EQ(e.range_background_at(6), pink);
    EXPECT_EQ(e.range_background_at(8), pink);

    e.set_selection({7, 0});
    e.replace_selection("new");  // inside it: the new text has none
    EXPECT_EQ(e.range_background_at(6), pink);
    EXPECT_FALSE(e.range_background_at(7));
    EXPECT_FALSE(e.range_background_at(9));
    EXPECT_EQ(e.range_background_at(10), pink);

    e.clear_range_background({0, 100});
    for (std::size_t i = 0; i < e.length(); ++i) EXPECT_FALSE(e.range_background_at(i)) << i;
    EXPECT_FALSE(e.range_background_at(e.length() + 5));
}

TYPED_TEST_P(editor_contract, edit_listeners_see_each_replacement_before_it_is_made) {
    editor& e = this->open("ab\xC3\xA9\r\ncd");
    struct seen_edit {
        std::size_t start;
        std::string removed, inserted, text_then;
        bool operator==(const seen_edit&) const = default;
    };
    std::vector<seen_edit> seen;
    e.add_edit_listener([&](const text_edit& edit) {
        seen.push_back({edit.start, std::string(edit.removed), std::string(edit.inserted), std::string(e.text())});
    });
    e.set_selection({2, 4});
    e.replace_selection("X");
    e.set_style({0, 2}, 5);   // no edit
    e.set_selection({1, 0});  // no edit
    e.replace_selection("\r\n");
    e.set_text("new");
    EXPECT_EQ(seen, (std::vector<seen_edit>{
                        {2, "\xC3\xA9\r\n", "X", "ab\xC3\xA9\r\ncd"},
                        {1, "", "\r\n", "abXcd"},
                        {0, "a\r\nbXcd", "new", "a\r\nbXcd"},
                    }));
}

// A page of a few megabytes, so an editor that takes it in pieces meets its piece ends: a CR LF
// pair and a two-byte character across a megabyte mark, and a run of over a megabyte with no line
// end at all.
TYPED_TEST_P(editor_contract, taking_a_text_over_sets_it_as_set_text_does) {
    constexpr std::size_t megabyte = std::size_t{1} << 20;
    std::string page(megabyte - 1, 'a');
    page += "\r\n";
    page.append(megabyte - 2, 'b');
    page += "\xC3\xA9\r\n<p>";
    page.append(megabyte + megabyte / 2, 'c');
    page += "</p>\r\nend";
    editor& e = this->open_styled("old\r\ntext", std::vector<style_number>(9, 4));
    e.set_range_background({0, 3}, 0x00FF00);
    e.set_selection({5, 2});
    std::vector<std::size_t> seen_sizes;
    e.add_edit_listener([&](const text_edit& edit) {
        EXPECT_EQ(edit.start, 0u);
        EXPECT_EQ(edit.removed, "old\r\ntext");
        seen_sizes.push_back(edit.inserted.size());
    });
    e.take_text(page);
    EXPECT_TRUE(e.text() == page) << "the page's bytes, whole and in order";
    EXPECT_EQ(seen_sizes, std::vector<std::size_t>{page.size()});
    EXPECT_EQ(this->changes(), 1);
    EXPECT_EQ(e.selection(), (text_range{0, 0}));
    EXPECT_EQ(e.line_count(), 4u);
    EXPECT_EQ(e.line_start(1), megabyte + 1);
    EXPECT_EQ(e.line_start(3), page.size() - 3);
    for (std::size_t at : {std::size_t{0}, megabyte, 2 * megabyte - 1, page.size() - 1}) {
        EXPECT_EQ(e.style_at(at), text_styles::plain) << at;
        EXPECT_FALSE(e.range_background_at(at)) << at;
    }
}

// The column count stays right across edits before, at and after the point last counted,
// including bytes that an insertion turns into one character.
TYPED_TEST_P(editor_contract, characters_before_follows_every_edit) {
    struct edit_case {
        const char* text;
        std::size_t counted_at;
        std::size_t counted;
        text_range replaced;
        const char* inserted;
        std::size_t at;
        std::size_t expected;
    };
    const edit_case cases[] = {
        {"abc", 3, 3, {3, 0}, "\xC3\xA9", 5, 4},                  // typed at the end: "abc\xC3\xA9"
        {"abcdef", 6, 6, {1, 2}, "\xE6\xBC\xA2", 7, 5},           // before it: "a" CJK "def"
        {"ab\xC3", 3, 3, {3, 0}, "\xA9", 4, 3},                     // a broken byte made whole: "ab\xC3\xA9"
        {"h\xC3\xA9llo", 6, 5, {0, 1}, "", 5, 4},                    // deleted before it
        {"ab\r\ncd", 6, 2, {0, 0}, "x", 7, 2},                       // another line grew
        {"ab\r\ncd", 6, 2, {4, 0}, "\r\n", 8, 2},                   // its line split before it
        {"\t\tx", 3, 3, {3, 0}, "\xF0\x9F\x98\x80", 7, 4},          // tabs count one, an emoji one
        {"abcdef", 6, 6, {6, 0}, "g", 2, 2},                        // counted again nearer the start
    };
    for (const edit_case& c : cases) {
        editor& e = this->open(c.text);
        EXPECT_EQ(e.characters_before(c.counted_at), c.counted) << c.text;
        e.set_selection(c.replaced);
        e.replace_selection(c.inserted);
        EXPECT_EQ(e.characters_before(c.at), c.expected) << c.text << " then " << c.inserted;
    }
}

// Each count along a caret's walk with edits near it (support/caret_walk.h) is what a count from the
// line's start gives.
TYPED_TEST_P(editor_contract, characters_before_answers_as_a_count_from_the_line_start_along_any_walk) {
    editor& e = this->open(caret_walk_line(400));
    walk_caret(e, 3000, [&e](int step, std::size_t at) {
        const std::size_t start = e.line_start(e.line_from_position(at));
        const std::string before(e.bytes_in({start, at - start}));
        ASSERT_EQ(e.characters_before(at), utf8_count(before, before.size())) << "step " << step << " at " << at;
    });
}

// The last "<" or ">" before each place of a caret's walk with edits near it, brackets typed and
// deleted among them, is what a search back through the text finds, from the text's start or
// from a floor.
TYPED_TEST_P(editor_contract, the_last_tag_bracket_is_found_along_any_walk) {
    editor& e = this->open(caret_walk_line(400));
    walk_caret(e, 3000, [&e](int step, std::size_t at) {
        const std::string before(e.bytes_in({0, at}));
        const std::size_t expected = before.find_last_of("<>");
        ASSERT_EQ(e.last_tag_bracket_before(at), expected) << "step " << step << " at " << at;
        const std::size_t floor = at / 2;
        ASSERT_EQ(e.last_tag_bracket_before(at, floor), expected != std::string::npos && expected >= floor ? expected : std::string::npos)
            << "step " << step << " at " << at << " from " << floor;
    });
    EXPECT_EQ(e.last_tag_bracket_before(e.length() + 10), std::string(e.text()).find_last_of("<>")) << "cut to the text";
}

REGISTER_TYPED_TEST_SUITE_P(editor_contract, offsets_are_bytes_with_cr_lf_as_two,
                            replace_selection_leaves_caret_after_and_reports_once,
                            replacing_in_place_styles_like_the_selection_and_places_no_caret,
                            one_style_names_the_style_only_when_every_byte_has_it, selection_is_cut_to_the_text,
                            inserted_text_takes_its_neighbours_style, given_style_wins_over_the_neighbour,
                            typing_style_holds_until_the_caret_moves, selection_style_restyles_a_selection,
                            styling_moves_no_selection_and_is_no_change, rich_text_round_trips,
                            rich_text_without_enough_styles_is_plain_where_they_lack, line_arithmetic,
                            looks_are_kept_per_style, range_background_follows_the_text,
                            edit_listeners_see_each_replacement_before_it_is_made,
                            a_range_reads_the_bytes_it_covers_cut_to_the_text,
                            taking_a_text_over_sets_it_as_set_text_does, characters_before_follows_every_edit,
                            characters_before_answers_as_a_count_from_the_line_start_along_any_walk,
                            the_last_tag_bracket_is_found_along_any_walk);

}  // namespace dravik::testing

#include "platform/editor.h"

#include <gtest/gtest.h>

#include "platform/editor_contract.h"
#include "support/named_case.h"

namespace dravik {

namespace testing {
template <>
std::unique_ptr<memory_editor> make_editor<memory_editor>(const std::string& text) {
    return std::make_unique<memory_editor>(text);
}

INSTANTIATE_TYPED_TEST_SUITE_P(memory, editor_contract, memory_editor);
}  // namespace testing

namespace {

TEST(memory_editor, first_visible_line_stays_on_a_line_of_the_text) {
    memory_editor e("a\r\nb\r\nc");
    e.set_first_visible_line(1);
    EXPECT_EQ(e.first_visible_line(), 1u);
    e.set_first_visible_line(9);
    EXPECT_EQ(e.first_visible_line(), 2u);
    e.set_text("one line");
    EXPECT_EQ(e.first_visible_line(), 0u) << "the lines it stood on are gone";
}

// Deferred styles follow their bytes through an edit: the part before it stays, the part after
// it moves with the text, what the edit removes goes, and what it inserts is never deferred.
struct deferred_edit_case {
    std::string name;
    text_range replaced;
    std::string inserted;
    std::vector<text_range> deferred;  // after the edit, of {5, 10} deferred in 20 bytes
};

class deferred_styles_through_edits : public ::testing::TestWithParam<deferred_edit_case> {};

TEST_P(deferred_styles_through_edits, the_deferred_bytes_move_with_the_text) {
    const deferred_edit_case& c = GetParam();
    memory_editor e(std::string(20, 'x'));
    e.defer_styles({5, 10});
    e.set_selection(c.replaced);
    e.replace_selection(c.inserted);
    EXPECT_EQ(e.take_deferred({0, e.length()}), c.deferred);
    EXPECT_FALSE(e.has_deferred_styles());
}

INSTANTIATE_TEST_SUITE_P(
    memory_editor, deferred_styles_through_edits,
    ::testing::Values(deferred_edit_case{"before", {1, 2}, "abcd", {{7, 10}}},
                      deferred_edit_case{"after", {16, 2}, "a", {{5, 10}}},
                      deferred_edit_case{"inserted_inside", {8, 0}, "abc", {{5, 3}, {11, 7}}},
                      deferred_edit_case{"inserted_at_its_start", {5, 0}, "ab", {{7, 10}}},
                      deferred_edit_case{"inserted_at_its_end", {15, 0}, "ab", {{5, 10}}},
                      deferred_edit_case{"replaced_inside", {6, 2}, "Q", {{5, 1}, {7, 7}}},
                      deferred_edit_case{"removed_over_its_start", {3, 4}, "", {{3, 8}}},
                      deferred_edit_case{"removed_over_its_end", {12, 5}, "", {{5, 7}}},
                      deferred_edit_case{"removed_whole", {4, 12}, "ab", {}},
                      deferred_edit_case{"whole_text_replaced", {0, 20}, "new text", {}}),
    testing::case_name{});

TEST(memory_editor, deferred_styles_are_styled_once_when_they_are_read) {
    memory_editor e("0123456789abcdefghij");
    e.defer_styles({4, 3});
    e.defer_styles({7, 2});  // touches the first: one range
    e.defer_styles({15, 1});
    std::vector<text_range> wanted;
    e.set_styler([&](text_range range) {
        wanted.push_back(range);
        EXPECT_EQ(e.style_at(8), text_styles::plain) << "a read while styling styles nothing";
        for (const text_range& piece : e.take_deferred(range)) e.set_style(piece, text_styles::tag(7));
    });
    EXPECT_EQ(e.style_at(2), text_styles::plain);
    EXPECT_EQ(e.styles_in({10, 4}), std::vector<style_number>(4, text_styles::plain));
    EXPECT_TRUE(wanted.empty()) << "nothing deferred was read";

    EXPECT_EQ(e.styles_in({3, 3}), (std::vector<style_number>{text_styles::plain, text_styles::tag(7), text_styles::tag(7)}));
    EXPECT_EQ(e.styles_in({3, 3}), (std::vector<style_number>{text_styles::plain, text_styles::tag(7), text_styles::tag(7)}));
    EXPECT_EQ(wanted, (std::vector<text_range>{{3, 3}})) << "styled once";

    EXPECT_EQ(e.rich_text_in({0, e.length()}).styles,
              (std::vector<style_number>{0, 0, 0, 0, text_styles::tag(7), text_styles::tag(7), text_styles::tag(7),
                                         text_styles::tag(7), text_styles::tag(7), 0, 0, 0, 0, 0, 0,
                                         text_styles::tag(7), 0, 0, 0, 0}));
    EXPECT_EQ(wanted, (std::vector<text_range>{{3, 3}, {0, 20}}));
    EXPECT_FALSE(e.has_deferred_styles());
}

}  // namespace
}  // namespace dravik

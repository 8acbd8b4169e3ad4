/*
 * Checks the offset arithmetic behind indent and outdent on plain strings, without an editor. A
 * step pairs the tab's offset with the caret's new offset, and outdent gives no step where there
 * is no tab to take.
 */
#include "editor/indentation.h"

#include <gtest/gtest.h>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

// In the last row the caret stands between CR and LF; that break is not complete before it, so the
// line still starts at 0.
TEST(indentation, the_caret_line_starts_after_the_last_line_break_before_the_caret) {
    const struct {
        const char* text;
        std::size_t start;
    } rows[] = {
        {"|abc", 0}, {"ab|c", 0}, {"a\r\n|b", 3}, {"a\r\nb\r\nc|d", 6}, {"a\r\n\r\n|", 5}, {"a\r|\nb", 0},
    };
    for (const auto& row : rows) {
        const auto marked = doc(row.text);
        EXPECT_EQ(caret_line_start(marked.text, marked.caret), row.start) << row.text;
    }
}

TEST(indentation, indent_puts_a_tab_at_the_line_start_and_keeps_the_caret_before_its_character) {
    const auto third_line = doc("a\r\nb\r\ncd|ef");
    EXPECT_EQ(indent_line(third_line.text, third_line.caret), (indent_step{6, 9}));
    EXPECT_EQ(indent_line("abc", 0), (indent_step{0, 1}));
}

TEST(indentation, outdent_takes_one_tab_from_a_line_after_the_first) {
    const struct {
        const char* text;
        std::optional<indent_step> step;
    } rows[] = {
        {"x\r\n\t\tab|c", indent_step{3, 6}},
        {"x\r\n\t|ab", indent_step{3, 3}},
        {"x\r\n|\tab", indent_step{3, 3}},
        {"\tfirst| line", std::nullopt},
        {"x\r\n  ab|c", std::nullopt},
        {"x\r\n|", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto marked = doc(row.text);
        EXPECT_EQ(outdent_line(marked.text, marked.caret), row.step) << row.text;
    }
}

}  // namespace
}  // namespace dravik

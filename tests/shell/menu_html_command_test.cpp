/*
 * Puts the two texts of an html_wrap around the editor's selection in memory and checks both the
 * resulting text and the caret, which ends as an empty selection.
 */
#include "shell/menu_html_command.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(execute_menu_html_command, wraps_the_selection_and_leaves_the_caret_before_the_closing_text) {
    struct wrap_case {
        const char* name;
        text_range selection;
        html_wrap wrap;
        const char* text;
        std::size_t caret;
    };
    // Offsets count the line break as two characters, so {4, 2} selects "cd". The caret is start
    // plus opening text plus selection: 4 + 4 + 2 = 10.
    const wrap_case cases[] = {
        {"selection", {4, 2}, {"Insert td", "<td>", "</td>"}, "ab\r\n<td>cd</td>", 10},
        {"caret only", {2, 0}, {"Insert td", "<td>", "</td>"}, "ab<td></td>\r\ncd", 6},
        {"no closing text", {0, 6}, {"Insert INPUT", "<INPUT>", ""}, "<INPUT>ab\r\ncd", 13},
    };
    for (const wrap_case& c : cases) {
        memory_editor target("ab\r\ncd");
        target.set_selection(c.selection);
        execute_menu_html_command(target, c.wrap);
        EXPECT_EQ(target.text(), c.text) << c.name;
        EXPECT_EQ(target.selection(), (text_range{c.caret, 0})) << c.name;
    }
}

}  // namespace
}  // namespace dravik

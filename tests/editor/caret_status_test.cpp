/*
 * Checks the line and column text made from the start of an editor's selection. Each case marks
 * the caret with a bar, which is taken out before the text goes into the editor. Columns count
 * characters, not bytes, and a tab counts as one.
 */
#include "editor/caret_status.h"

#include <gtest/gtest.h>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

TEST(caret_status_text, line_and_column_of_the_selection_start_counted_from_one_in_characters) {
    struct status_case {
        const char* text;
        const char* status;
    };
    std::string twelve_lines;
    for (int line = 1; line < 12; ++line) twelve_lines += "line " + std::to_string(line) + "\r\n";
    const std::string line_twelve = twelve_lines + "abc|def";
    const status_case cases[] = {
        {"|", " Ln:1 Col:1"},
        {"abc|", " Ln:1 Col:4"},
        {"ab|c", " Ln:1 Col:3"},
        {"x\r\n|", " Ln:2 Col:1"},
        {"x\r\ny\r\nz|", " Ln:3 Col:2"},
        {line_twelve.c_str(), " Ln:12 Col:4"},
        {"\xC3\xA9t\xC3\xA9|", " Ln:1 Col:4"},           // "été": three characters, five bytes
        {"\xE6\x97\xA5\xF0\x9F\x98\x80|x", " Ln:1 Col:3"},  // a CJK character and an emoji
        {"\t\t|", " Ln:1 Col:3"},
    };
    for (const status_case& c : cases) {
        const testing::marked_text m = testing::doc(c.text);
        testing::exact_editor e(m.text);
        e.set_selection({static_cast<std::size_t>(m.caret), 0});
        EXPECT_EQ(caret_status_text(e), c.status) << c.text;
    }
}

TEST(caret_status_text, a_selection_reports_its_start) {
    testing::exact_editor e("ab\r\ncdef");
    e.set_selection({5, 3});
    EXPECT_EQ(caret_status_text(e), " Ln:2 Col:2");
}

}  // namespace
}  // namespace dravik

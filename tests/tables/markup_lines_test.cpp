// A table put into a page stands on lines of its own, whatever surrounds the caret.
#include "tables/markup_lines.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// The expected text is what gets inserted, not the resulting page. Each side is decided
// separately, which gives the four combinations of a line end before, after, both or neither.
TEST(on_own_lines, a_line_end_is_added_only_where_text_shares_the_tables_line) {
    const struct {
        const char* name;
        std::string page;
        // Offsets into the page, where CRLF counts as two: in "a\r\nb" the b is at 3. Equal values
        // are a bare caret; otherwise the text from start up to end is replaced, so only what lies
        // outside it matters.
        std::size_t start, end;
        std::string placed;
    } cases[] = {
        {"an empty page", "", 0, 0, "<table></table>"},
        {"before the first line's text", "<!DOCTYPE html>", 0, 0, "<table></table>\r\n"},
        {"after the last line's text", "<p>x</p>", 8, 8, "\r\n<table></table>"},
        {"inside a line", "<p>x</p>", 3, 3, "\r\n<table></table>\r\n"},
        {"at a line start", "a\r\nb", 3, 3, "<table></table>\r\n"},
        {"at a line end", "a\r\nb", 1, 1, "\r\n<table></table>"},
        {"on an empty line", "a\r\n\r\nb", 3, 3, "<table></table>"},
        {"after a lone LF", "a\nb", 2, 2, "<table></table>\r\n"},
        {"over a whole line's selection", "a\r\nsel\r\nb", 3, 6, "<table></table>"},
        {"over part of a line", "a sel b", 2, 5, "\r\n<table></table>\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(on_own_lines("<table></table>", c.page, c.start, c.end), c.placed) << c.name;
}

}  // namespace
}  // namespace dravik

/*
 * Checks that a copy gets "N : " in front of each line, with the line ends kept as they were and
 * one style for each byte of the result. CR LF counts as one line end, a lone CR or LF as one
 * each, and text after the last line end is a line even when empty.
 */
#include "editor/line_numbered_copy.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

rich_text plain(const std::string& text) { return {text, std::vector<style_number>(text.size(), 0)}; }

TEST(line_numbered_copy, numbers_every_line_the_editor_counts) {
    struct numbered_case {
        const char* name;
        std::string text;
        std::string numbered;
    } const cases[] = {
        {"empty text", "", "1 : "},
        {"one line", "<p>", "1 : <p>"},
        {"crlf", "a\r\nb", "1 : a\r\n2 : b"},
        {"trailing line end", "a\r\n", "1 : a\r\n2 : "},
        {"lone cr and lf", "a\rb\nc", "1 : a\r2 : b\n3 : c"},
        {"lf cr is two line ends", "a\n\rb", "1 : a\n2 : \r3 : b"},
        {"blank lines", "\r\n\r\n", "1 : \r\n2 : \r\n3 : "},
    };
    for (const numbered_case& c : cases) {
        SCOPED_TRACE(c.name);
        const rich_text copy = line_numbered_copy(plain(c.text));
        EXPECT_EQ(copy.text, c.numbered);
        EXPECT_EQ(copy.styles.size(), copy.text.size());
    }
}

TEST(line_numbered_copy, the_tenth_line_gets_two_digits_and_the_text_keeps_its_styles) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "x\r\n";
    text += "<b>";
    rich_text source = plain(text);
    // The tag starts at 30 in the source. Nine prefixes of 4 bytes and two of 5 push it to 76 in
    // the copy, so its styles must move by the same 46 places.
    const std::size_t tag = text.size() - 3;
    source.styles[tag] = source.styles[tag + 1] = source.styles[tag + 2] = text_styles::tag(7);

    const rich_text copy = line_numbered_copy(source);
    EXPECT_NE(copy.text.find("\r\n10 : x\r\n11 : <b>"), std::string::npos);
    const std::size_t b = copy.text.find("<b>");
    EXPECT_EQ(copy.styles[b], text_styles::tag(7));
    EXPECT_EQ(copy.styles[b + 2], text_styles::tag(7));
    EXPECT_EQ(copy.styles[b - 1], text_styles::plain);  // the number before it is plain
}

}  // namespace
}  // namespace dravik

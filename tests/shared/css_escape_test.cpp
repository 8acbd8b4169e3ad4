#include "shared/css_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

struct css_case {
    const char* text;
    const char* escaped;
};

// The hazards are the same before " {" and after ":", so both rules answer every case alike.
const css_case shared_cases[] = {
    {"", ""},
    {"h2", "h2"},
    {"h2</style><script>alert(1)</script>", "h2\\3C /style>\\3C script>alert(1)\\3C /script>"},
    {"red}body{display:none", "red\\7D body\\7B display:none"},
    {"12px;color:red", "12px\\3B color:red"},
    {"a\r\nb\nc", "a\\D \\A b\\A c"},
    {"<{};", "\\3C \\7B \\7D \\3B "},
    {"\"Times New Roman\", serif", "\"Times New Roman\", serif"},
    {"'it''s'", "'it''s'"},
    {"\"open", "\\22 open"},
    {"'open", "\\27 open"},
    {"\"a;b\" 'c'", "\"a\\3B b\" 'c'"},
    {"\"it's\"", "\"it's\""},
    {"\"a\\\"b\"", "\"a\\\"b\""},
    {"url(a.png)", "url(a.png)"},
    {"url(a.png", "url\\28 a.png"},
    {"a[href=\"x\"]", "a[href=\"x\"]"},
    {"a[href", "a\\5B href"},
    {"p:not(.a", "p:not\\28 .a"},
    {"x) y]", "x\\29  y\\5D "},
    {"([)]", "\\28 [\\29 ]"},
    {"calc((1px + 2px) * 2)", "calc((1px + 2px) * 2)"},
    {"\"(\" (", "\"(\" \\28 "},
    {"a /* b", "a \\2F * b"},
    {"1/2 *", "1/2 *"},
    {"\\", "\\5C "},
    {"x\\", "x\\5C "},
    {"\\;", "\\5C \\3B "},
    {"\\\n", "\\5C \\A "},
    {"\\26 B", "\\26 B"},
    {"\\(", "\\("},
    {"Z\xC3\xB6" "e \xE2\x80\x9C", "Z\xC3\xB6" "e \xE2\x80\x9C"},
};

TEST(css_escape, selector_and_value_stay_inside_their_rule) {
    for (const css_case& c : shared_cases) {
        EXPECT_EQ(escape_css_selector(c.text), c.escaped) << c.text;
        EXPECT_EQ(escape_css_value(c.text), c.escaped) << c.text;
    }
}

TEST(css_escape, a_long_text_is_escaped_whole) {
    const std::string text(10000, '}');
    std::string expected;
    for (int i = 0; i < 10000; ++i) expected += "\\7D ";
    EXPECT_EQ(escape_css_value(text), expected);
    const std::string brackets = std::string(5000, '(') + std::string(5000, ')');
    EXPECT_EQ(escape_css_selector(brackets), brackets);
}

// An address is one quoted string inside url(): what would end the string, the url, the rule or
// the style element is escaped, and the value rule leaves the result as it is.
TEST(css_escape, an_address_is_one_css_string_in_url) {
    const css_case cases[] = {
        {"a.png", "url(\"a.png\")"},
        {"my photo (1).png", "url(\"my photo (1).png\")"},
        {"q\"uote'.png", "url(\"q\\\"uote'.png\")"},
        {"a\\b", "url(\"a\\\\b\")"},
        {"h.htc);} body{display:none} x{a:url(x.htc", "url(\"h.htc)\\3B \\7D  body\\7B display:none\\7D  x\\7B a:url(x.htc\")"},
        {"</style><b>", "url(\"\\3C /style>\\3C b>\")"},
        {"a\r\nb\tc", "url(\"a\\D \\A b\\9 c\")"},
        {"/*x*/", "url(\"\\2F *x*/\")"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "url(\"caf\xC3\xA9 \xF0\x9F\x98\x80\")"},
        {"", "url(\"\")"},
    };
    for (const css_case& c : cases) {
        EXPECT_EQ(css_url(c.text), c.escaped) << c.text;
        EXPECT_EQ(escape_css_value(css_url(c.text)), css_url(c.text)) << c.text;
    }
}

}  // namespace
}  // namespace dravik

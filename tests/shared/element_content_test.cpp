#include "shared/element_content.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

TEST(element_content, writes_markup_characters_as_references_and_keeps_typed_references) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"plain words", "plain words"},
        {"</textarea><b>", "&lt;/textarea&gt;&lt;b&gt;"},
        {"Tom & Jerry <new>", "Tom &amp; Jerry &lt;new&gt;"},
        {"a<b & c", "a&lt;b &amp; c"},
        {"<>&", "&lt;&gt;&amp;"},
        {"&amp; &#160; &#x1F; &nbsp; &Eacute;", "&amp; &#160; &#x1F; &nbsp; &Eacute;"},
        {"&; &#; &#x; &#12 &name &1a; & ;", "&amp;; &amp;#; &amp;#x; &amp;#12 &amp;name &amp;1a; &amp; ;"},
        {"&", "&amp;"},
        {"a \"q\" 'r'", "a \"q\" 'r'"},
        {"Z\xC3\xB6" "e <", "Z\xC3\xB6" "e &lt;"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape_element_content(c.text), c.escaped) << c.text;
}

TEST(element_content, a_long_value_is_escaped_whole) {
    const std::string text(10000, '<');
    std::string expected;
    for (int i = 0; i < 10000; ++i) expected += "&lt;";
    EXPECT_EQ(escape_element_content(text), expected);
}

}  // namespace
}  // namespace dravik

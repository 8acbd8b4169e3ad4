#include "shared/element_content.h"

#include <gtest/gtest.h>

#include "support/hostile_text.h"

#include <string>

namespace dravik {
namespace {

TEST(element_content, every_markup_character_is_written_as_a_reference_and_nothing_else_is) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"plain words", "plain words"},
        {"</textarea><b>", "&lt;/textarea&gt;&lt;b&gt;"},
        {"Tom & Jerry <new>", "Tom &amp; Jerry &lt;new&gt;"},
        {"<>&", "&lt;&gt;&amp;"},
        {"&", "&amp;"},
        {"&amp;", "&amp;amp;"},
        {"&ampersand;", "&amp;ampersand;"},
        {"&copy2024;", "&amp;copy2024;"},
        {"&#39; &#x1F; &nbsp;", "&amp;#39; &amp;#x1F; &amp;nbsp;"},
        {"&lt;p&gt;", "&amp;lt;p&amp;gt;"},
        {"a \"q\" 'r' \\ } ; { /*", "a \"q\" 'r' \\ } ; { /*"},
        {"<!-- --> --!> ]]>", "&lt;!-- --&gt; --!&gt; ]]&gt;"},
        {"a\r\nb\tc", "a\r\nb\tc"},
        {"Z\xC3\xB6" "e < \xE2\x80\xA8 \xE2\x80\x8F \xF0\x9F\x98\x80 e\xCC\x81", "Z\xC3\xB6" "e &lt; \xE2\x80\xA8 \xE2\x80\x8F \xF0\x9F\x98\x80 e\xCC\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escape_element_content(c.text), c.escaped) << c.text;
        std::string written = "<td>";
        append_element_content(written, c.text);
        EXPECT_EQ(written, std::string("<td>") + c.escaped) << c.text;
    }
}

TEST(element_content, a_long_value_is_escaped_whole) {
    const std::string text(10000, '<');
    std::string expected;
    for (int i = 0; i < 10000; ++i) expected += "&lt;";
    EXPECT_EQ(escape_element_content(text), expected);
}

TEST(element_content, decoding_reads_every_reference_as_a_browser_does) {
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"", ""},
        {"Tom &amp; Jerry &lt;new&gt;", "Tom & Jerry <new>"},
        {"&quot;q&quot; &amp;amp;", "\"q\" &amp;"},
        {"&nbsp;&Eacute;&copy;&hellip;", "\xC2\xA0\xC3\x89\xC2\xA9\xE2\x80\xA6"},
        {"&NotNestedGreaterGreater;", "\xE2\xAA\xA2\xCC\xB8"},
        {"&CounterClockwiseContourIntegral;", "\xE2\x88\xB3"},
        // Old names are read without their ";", the longest one first.
        {"&ampersand;", "&ersand;"},
        {"&copy2024;", "\xC2\xA9" "2024;"},
        {"&amp &lt", "& <"},
        {"&notin; &notit;", "\xE2\x88\x89 \xC2\xAC" "it;"},
        {"AT&T &T; &ampx", "AT&T &T; &x"},
        {"&#233; &#xE9; &#XE9; &#38; &#x1F600;", "\xC3\xA9 \xC3\xA9 \xC3\xA9 & \xF0\x9F\x98\x80"},
        {"&#160;&#x7FF;&#x800;&#xFFFF;&#x10FFFF;", "\xC2\xA0\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
        {"&#65x &#x41g", "Ax Ag"},
        {"&#128; &#x9F; &#x81;", "\xE2\x82\xAC \xC5\xB8 \xC2\x81"},
        {"&#0; &#xD800; &#x110000; &#99999999999999999999;",
         "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"& &#; &#x; &; &1a; &unknownname;", "& &#; &#x; &; &1a; &unknownname;"},
        {"end &", "end &"},
        {"Z\xC3\xB6" "e", "Z\xC3\xB6" "e"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_element_content(c.content), c.text) << c.content;
}

TEST(element_content, every_typed_text_comes_back_as_typed) {
    for (const std::string& typed : testing::hostile_typed_texts()) {
        EXPECT_EQ(decode_element_content(escape_element_content(typed)), typed) << typed;
    }
}

}  // namespace
}  // namespace dravik

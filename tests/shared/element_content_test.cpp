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

TEST(element_content, decoding_gives_back_the_characters_escaping_wrote) {
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"", ""},
        {"Tom &amp; Jerry &lt;new&gt;", "Tom & Jerry <new>"},
        {"&quot;q&quot; &amp;amp;", "\"q\" &amp;"},
        {"&#233; &#xE9; &#XE9; &#38; &#x1F600;", "\xC3\xA9 \xC3\xA9 \xC3\xA9 & \xF0\x9F\x98\x80"},
        {"&#160;&#x7FF;&#x800;&#xFFFF;", "\xC2\xA0\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {"&nbsp; &Eacute; &copy;", "&nbsp; &Eacute; &copy;"},
        {"&#0; &#xD800; &#x110000; &#99999999999999999999;", "&#0; &#xD800; &#x110000; &#99999999999999999999;"},
        {"& &amp &#; &#x; &lt", "& &amp &#; &#x; &lt"},
        {"Z\xC3\xB6" "e", "Z\xC3\xB6" "e"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_element_content(c.content), c.text) << c.content;
}

TEST(element_content, typed_text_comes_back_as_typed_and_decoded_text_writes_back_alike) {
    for (const char* typed : {"Tom & Jerry <new>", "</title><script>x</script>", "a \"q\" 'r' & b", "<>&",
                              "caf\xC3\xA9 \xE2\x80\x94", ""}) {
        EXPECT_EQ(decode_element_content(escape_element_content(typed)), typed) << typed;
    }
    for (const char* content : {"Tom &amp; Jerry &lt;new&gt;", "&nbsp;&copy; x &amp; y", "&lt;&gt;&amp;"})
        EXPECT_EQ(escape_element_content(decode_element_content(content)), content) << content;
}

}  // namespace
}  // namespace dravik

/*
 * Checks the escaping of text for a quoted string inside a script element. The result must satisfy
 * two readers: the script, which needs quotes, backslashes and line breaks escaped, and the HTML
 * parser, which looks for </script and <!-- without regard to quotes.
 */
#include "shared/script_string.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

TEST(script_string, keeps_the_string_whole_and_the_script_element_open) {
    // Only the quote in use is escaped. A backslash goes between < and / and between < and !--,
    // which the script reads as the same characters, while <!- and <a stay as they are.
    const struct {
        const char* text;
        char quote;
        const char* written;
    } cases[] = {
        {"", '"', ""},
        {"a.gif", '"', "a.gif"},
        {"say \"hi\" it's", '"', "say \\\"hi\\\" it's"},
        {"say \"hi\" it's", '\'', "say \"hi\" it\\'s"},
        {"c:\\pics\\", '\'', "c:\\\\pics\\\\"},
        {"x</script><b>", '"', "x<\\/script><b>"},
        {"</SCRIPT", '\'', "<\\/SCRIPT"},
        {"<!--<script>", '"', "<\\!--<script>"},
        {"<!- <a <", '"', "<!- <a <"},
        {"line\r\nnext\rthird\nend", '"', "line\\r\\nnext\\rthird\\nend"},
        {"caf\xC3\xA9 & <\xE2\x80\x94>", '\'', "caf\xC3\xA9 & <\xE2\x80\x94>"},
    };
    for (const auto& c : cases) EXPECT_EQ(escape_script_string(c.text, c.quote), c.written) << c.text;
}

TEST(script_string, long_text_of_closers_never_leaves_a_raw_one) {
    std::string text;
    while (text.size() < 10000) text += "</script>\"'<!--\\\n";
    for (const char quote : {'"', '\''}) {
        const std::string written = escape_script_string(text, quote);
        EXPECT_EQ(written.find("</"), std::string::npos);
        EXPECT_EQ(written.find("<!--"), std::string::npos);
        EXPECT_EQ(written.find('\n'), std::string::npos);
        // Every quote is preceded by an odd run of backslashes: it never ends the string.
        for (std::size_t at = written.find(quote); at != std::string::npos; at = written.find(quote, at + 1)) {
            // Counts the backslashes right before the quote. One escapes it; two would be an
            // escaped backslash followed by a quote that ends the string.
            std::size_t run = 0;
            while (run < at && written[at - 1 - run] == '\\') ++run;
            ASSERT_EQ(run % 2, 1u) << at;
        }
    }
}

}  // namespace
}  // namespace dravik

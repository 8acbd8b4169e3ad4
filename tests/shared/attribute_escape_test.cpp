/*
 * Covers writing typed text into a double-quoted attribute value and reading it back. Escaping
 * replaces ampersands and double quotes and leaves other characters alone, including single
 * quotes, angle brackets and line ends. Decoding follows the browser rules for references inside
 * attribute values, and the last test joins both into a round trip.
 */
#include "shared/attribute_escape.h"

#include <gtest/gtest.h>

#include "support/hostile_text.h"

#include <string>

namespace dravik {
namespace {

// An ampersand is escaped even where it already begins a reference. Typed "&amp;" becomes
// "&amp;amp;", otherwise it would be read back as a single "&".
TEST(attribute_escape, ampersands_and_double_quotes_are_written_as_references) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"", ""},
                 {"#FFFFFF", "#FFFFFF"},
                 {"a\"b", "a&quot;b"},
                 {"\"\"", "&quot;&quot;"},
                 {"&", "&amp;"},
                 {"&amp;", "&amp;amp;"},
                 {"&#39;;alert(1);//", "&amp;#39;;alert(1);//"},
                 {"&quot;", "&amp;quot;"},
                 {"a.php?x=1&copy=2", "a.php?x=1&amp;copy=2"},
                 {"it's <b> </script> <!-- \\ }", "it's <b> </script> <!-- \\ }"},
                 {"a\r\nb\tc", "a\r\nb\tc"},
                 {"\xC3\xA9\"", "\xC3\xA9&quot;"}};
    for (const auto& c : cases) EXPECT_EQ(escape_attribute_value(c.text), c.escaped) << c.text;
}

// Numeric references work in decimal and hexadecimal and without a semicolon at the end, while an
// ampersand that begins no reference stays as it is.
TEST(attribute_escape, a_value_is_read_as_a_browser_reads_it) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {{"", ""},
                 {"a&amp;b &quot;q&quot; &#39;", "a&b \"q\" '"},
                 {"&copy; &copy &copy-", "\xC2\xA9 \xC2\xA9 \xC2\xA9-"},
                 // An old name before a letter, a digit or "=" stays in a value (it does not in content).
                 {"?a=1&copy=2&copyx&amp2", "?a=1&copy=2&copyx&amp2"},
                 {"&#x26;&#38", "&&"},
                 {"AT&T", "AT&T"}};
    for (const auto& c : cases) EXPECT_EQ(decode_attribute_value(c.value), c.text) << c.value;
}

// Decoding has to undo escaping exactly, or a value would change each time it is opened and saved.
TEST(attribute_escape, every_typed_text_comes_back_as_typed) {
    for (const std::string& typed : testing::hostile_typed_texts()) {
        EXPECT_EQ(decode_attribute_value(escape_attribute_value(typed)), typed) << typed;
    }
}

}  // namespace
}  // namespace dravik

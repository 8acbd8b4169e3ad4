#include "shared/attribute_escape.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(attribute_escape, only_double_quotes_are_written_as_references) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"", ""}, {"#FFFFFF", "#FFFFFF"}, {"a\"b", "a&quot;b"}, {"\"\"", "&quot;&quot;"},
                 {"&amp;", "&amp;"}, {"it's <b>", "it's <b>"}, {"\xC3\xA9\"", "\xC3\xA9&quot;"}};
    for (const auto& c : cases) EXPECT_EQ(escape_attribute_value(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace dravik

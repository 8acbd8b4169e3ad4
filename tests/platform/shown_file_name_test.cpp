/*
 * Checks the text shown for file names given as raw bytes, through one table of byte strings and
 * expected results.
 */
#include "platform/shown_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

TEST(shown_file_name, a_name_shows_its_characters_with_nothing_that_rearranges_or_breaks_its_line) {
    // Control characters become their visible pictures, so a line feed (0x0A) shows as U+240A.
    // Bytes that are not UTF-8 and direction controls become U+FFFD, one for each bad byte in
    // these cases.
    const std::pair<std::string, QString> cases[] = {
        {"page.html", u"page.html"_qs},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80.html", u"café 😀.html"_qs},
        {"caf\xFF\xE9.html", u"caf\uFFFD\uFFFD.html"_qs},
        {"<img src=x> & \"q\".html", u"<img src=x> & \"q\".html"_qs},
        {"line\nbreak\r\t.html", u"line\u240Abreak\u240D\u2409.html"_qs},
        {"gnp\xE2\x80\xAE.exe", u"gnp\uFFFD.exe"_qs},                // right-to-left override
        {"a\xE2\x81\xA7" "b\xE2\x81\xA9.html", u"a\uFFFDb\uFFFD.html"_qs},  // an isolate and its end
        {"del\x7F.html", u"del\u2421.html"_qs},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.html", u"שלום.html"_qs},  // right-to-left letters stay
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(shown_file_name(bytes), shown) << bytes;
}

}  // namespace
}  // namespace dravik

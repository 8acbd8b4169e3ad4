/*
 * Checks that comment_text makes any of the sample texts fit inside an HTML comment without ending
 * it early or opening another. A table pins the exact spacing, and a helper wraps each result in
 * delimiters and examines the whole comment. Long runs of dashes and delimiters go through the
 * same helper.
 */
#include "shared/comment_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

// The comment a page holds once `text` is written between the comment's own delimiters: it must
// open once, close once at its very end, and hold nothing a browser reads as an end or a nest.
void expect_one_whole_comment(const std::string& text, std::string_view close, const std::string& name) {
    const std::string comment = "<!--" + comment_text(text) + std::string(close);
    // Both closings used here end in "-->", so the only permitted end starts three characters
    // before the end of the string.
    const std::size_t end = comment.size() - 3;
    EXPECT_EQ(comment.find("-->"), end) << name;
    EXPECT_EQ(comment.find("--!>"), std::string::npos) << name;
    EXPECT_EQ(comment.find("<!--", 1), std::string::npos) << name;
    // Searching from 4 skips the opener's own dashes. A text ending in "-" would put a pair one
    // place too early, which is why a blank is added after it.
    EXPECT_EQ(comment.find("--", 4), end) << name;
    // A ">" or "->" straight after the opener would complete "<!-->" or "<!--->", both of which
    // browsers take as whole comments.
    EXPECT_NE(comment[4], '>') << name;
    EXPECT_NE(comment.substr(4, 2), "->") << name;
}

TEST(comment_text, spaces_dashes_apart_and_keeps_the_rest_readable) {
    // The split literals end a hex escape before the "e", which would otherwise be read as another
    // of its digits.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"", ""},
        {"note", "note"},
        {"a --> <b>live</b>", "a - -> <b>live</b>"},
        {"a --!> b", "a - -!> b"},
        {"<!-- inner", "<!- - inner"},
        {"ends with a dash-", "ends with a dash- "},
        {"--", " - - "},
        {"---", " - - - "},
        {"-", " - "},
        {">", " >"},
        {"->", " ->"},
        {"a<!-", "a<!- "},
        {"Tom & \"Jerry\" <new>", "Tom & \"Jerry\" <new>"},
        {"Z\xC3\xB6" "e \xE2\x80\x94 caf\xC3\xA9", "Z\xC3\xB6" "e \xE2\x80\x94 caf\xC3\xA9"},
        {"a - b", "a - b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comment_text(c.text), c.written) << c.text;
        expect_one_whole_comment(c.text, "-->", c.text);
        expect_one_whole_comment(c.text, " !-->", c.text);
    }
}

TEST(comment_text, long_text_of_comment_delimiters_stays_inside) {
    // Each piece is 11 characters, so the loop stops at 10010. Where pieces meet, the dashes form
    // runs of four.
    std::string closers;
    while (closers.size() < 10000) closers += "-->--!><!--";
    const struct {
        // Labels failures briefly instead of printing the whole text.
        const char* name;
        std::string text;
    } cases[] = {{"dashes", std::string(10000, '-')}, {"closers", closers}, {"letters", std::string(10000, 'x')}};
    for (const auto& c : cases) {
        expect_one_whole_comment(c.text, "-->", c.name);
        expect_one_whole_comment(c.text, " !-->", c.name);
    }
    EXPECT_EQ(comment_text(std::string(10000, 'x')), std::string(10000, 'x'));
}

}  // namespace
}  // namespace dravik

/*
 * Compares replace_all with a table of results: matching heeds case, and an empty search string
 * leaves the text as it is.
 */
#include "shared/text_replace.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(text_replace, replaces_in_one_pass_without_rescanning_what_it_put_in) {
    // In "aaa" the first "aa" becomes "a" and the search goes on behind it, giving "aa".
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* replaced;
    } cases[] = {
        {"a</tr>b</tr>", "</tr>", "</tr><tr></tr>", "a</tr><tr></tr>b</tr><tr></tr>"},
        {"&nbsp;&nbsp;", "&nbsp;", "test", "testtest"},
        {"aaa", "aa", "a", "aa"},
        {"xyz", "q", "r", "xyz"},
        {"</TR>", "</tr>", "-", "</TR>"},
        {"abc", "", "-", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(replace_all(c.text, c.from, c.to), c.replaced) << c.text << " / " << c.from;
}

}  // namespace
}  // namespace dravik

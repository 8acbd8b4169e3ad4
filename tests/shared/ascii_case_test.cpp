/*
 * Pins down searching and comparing that ignore case for ASCII letters alone. Offsets are byte
 * offsets, and a failed search gives npos. Start offsets and limits beyond the end of the text are
 * accepted.
 */
#include "shared/ascii_case.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

constexpr std::size_t none = std::string_view::npos;

TEST(ascii_case, finds_forwards_without_regard_to_ascii_case) {
    EXPECT_EQ(ascii_ifind("<HTML><Head>", "<head>"), 6u);
    EXPECT_EQ(ascii_ifind("<head><head>", "<HEAD>", 1), 6u);
    EXPECT_EQ(ascii_ifind("<head>", "<head>", 1), none);
    EXPECT_EQ(ascii_ifind("<hea", "<head>"), none) << "a needle cut off by the end of the text";
    EXPECT_EQ(ascii_ifind("\xC3\x89<title>", "<TITLE>"), 2u) << "offsets are byte offsets";
    EXPECT_EQ(ascii_ifind("\xC3\xA9", "\xC3\x89"), none) << "only ASCII letters fold";
    // An empty needle matches even at the very end, 3, while a start of 4 lies past the text and
    // finds nothing.
    EXPECT_EQ(ascii_ifind("abc", "", 3), 3u);
    EXPECT_EQ(ascii_ifind("abc", "a", 4), none);
}

TEST(ascii_case, finds_backwards_an_occurrence_that_begins_before_the_limit) {
    EXPECT_EQ(ascii_irfind("</b>x</B>", "</b>", 9), 5u);
    // The limit is exclusive: 5 shuts out the match that begins at 5 and leaves the one at 0.
    EXPECT_EQ(ascii_irfind("</b>x</B>", "</b>", 5), 0u);
    EXPECT_EQ(ascii_irfind("</b>x</B>", "</b>", 0), none);
    EXPECT_EQ(ascii_irfind("</b>", "</b>", 99), 0u);
    EXPECT_EQ(ascii_irfind("x</b", "</b>", 4), none);
}

TEST(ascii_case, starts_at) {
    EXPECT_TRUE(ascii_istarts_at("<BR>", 1, "br"));
    EXPECT_FALSE(ascii_istarts_at("<B", 1, "br"));
    EXPECT_FALSE(ascii_istarts_at("<B", 5, "b"));
}

}  // namespace
}  // namespace dravik

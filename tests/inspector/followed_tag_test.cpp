/*
 * Checks how follow_edit carries a remembered tag through a single text edit. Each case in the
 * table starts from a fresh copy of the same tag, applies one edit and compares the resulting
 * bounds and lost flag; a second test starts from a tag already lost. Offsets count bytes, and end
 * is one past the closing bracket.
 */
#include "inspector/followed_tag.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

struct follow_case {
    const char* name;
    std::size_t start;
    std::size_t removed;  // bytes removed at start
    const char* inserted;
    followed_tag expected;
};

// "abcde<td x=1>fgh": the tag "<td x=1>" from 5 to 13, read at 7.
constexpr followed_tag filled{5, 13, 7, false};

TEST(followed_tag, edits_in_front_shift_it_inside_move_its_end_and_over_a_bracket_lose_it) {
    // Replacing 2 bytes at 1 by two 2-byte characters shifts the tag by 2, to 7. Removing 2 bytes
    // at 6 swallows position 7, which falls back to 6.
    const follow_case cases[] = {
        {"typed in front", 0, 0, "xy", {7, 15, 9, false}},
        {"typed right at its bracket", 5, 0, "xy", {7, 15, 9, false}},
        {"removed in front up to its bracket", 2, 3, "", {2, 10, 4, false}},
        {"replaced in front", 1, 2, "\xC3\xA9\xC3\xA9", {7, 15, 9, false}},
        {"typed right behind it", 13, 0, "x", filled},
        {"removed behind it", 13, 3, "", filled},
        {"typed inside behind the position", 9, 0, "z", {5, 14, 7, false}},
        {"typed inside in front of the position", 6, 0, "z", {5, 14, 8, false}},
        {"removed inside over the position", 6, 2, "", {5, 11, 6, false}},
        {"removed over its opening bracket", 4, 2, "", {5, 13, 7, true}},
        {"removed over its closing bracket", 12, 2, "", {5, 13, 7, true}},
        {"the whole text replaced", 0, 16, "abcde<td x=1>fgh", {5, 13, 7, true}},
    };
    const std::string text = "abcde<td x=1>fgh";
    for (const follow_case& c : cases) {
        followed_tag tag = filled;
        follow_edit(tag, {c.start, std::string_view(text).substr(c.start, c.removed), c.inserted});
        EXPECT_EQ(tag.start, c.expected.start) << c.name;
        EXPECT_EQ(tag.end, c.expected.end) << c.name;
        EXPECT_EQ(tag.lost, c.expected.lost) << c.name;
        // For a lost tag only the bounds are compared, which stay 5 and 13.
        if (!c.expected.lost) {
            EXPECT_EQ(tag.position, c.expected.position) << c.name;
        }
    }
}

TEST(followed_tag, a_lost_tag_stays_lost) {
    followed_tag tag{5, 13, 7, true};
    // For a followed tag this insert would move start to 6.
    follow_edit(tag, {0, "", "x"});
    EXPECT_TRUE(tag.lost);
    EXPECT_EQ(tag.start, 5u);
}

}  // namespace
}  // namespace dravik

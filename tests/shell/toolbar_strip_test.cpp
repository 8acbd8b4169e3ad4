/*
 * Checks the arithmetic that scrolls a strip inside its box, where a more negative left shows more
 * of the strip's right end.
 */
#include "shell/toolbar_strip.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravik {
namespace {

TEST(toolbar_strip, next_steps_left_until_the_right_edges_meet_and_prev_steps_back_to_zero) {
    constexpr float box = 6735, strip = 8865;
    std::vector<float> lefts;
    float left = 0;
    for (int press = 0; press < 4; ++press) lefts.push_back(left = strip_left_after_next(left, box, strip));
    // The right edges meet at 6735 - 8865 = -2130, so the third press moves 330 instead of 900 and
    // the fourth moves nothing.
    EXPECT_EQ(lefts, (std::vector<float>{-900, -1800, -2130, -2130}));
    lefts.clear();
    for (int press = 0; press < 4; ++press) lefts.push_back(left = strip_left_after_prev(left));
    EXPECT_EQ(lefts, (std::vector<float>{-1230, -330, 0, 0}));
}

TEST(toolbar_strip, a_strip_no_wider_than_its_box_meets_its_right_edge) {
    // The same rule moves a narrower strip to the right: 6735 - 6000 = 735.
    EXPECT_EQ(strip_left_after_next(0, 6735, 6000), 735);
    EXPECT_EQ(strip_left_after_next(0, 6735, 6735), 0) << "the strip as wide as its box stays";
    EXPECT_EQ(strip_left_after_next(-900, 6735, 6735), 0);
}

}  // namespace
}  // namespace dravik

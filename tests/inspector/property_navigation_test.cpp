/*
 * Checks which row a key press leads to and how far the panel scrolls to show a row. The
 * navigation tests fill the panel from a tag first, since the target depends on the shown rows and
 * the last row's number; the scroll test needs plain numbers only.
 */
#include "inspector/property_navigation.h"

#include <gtest/gtest.h>

#include "inspector/property_fixture.h"

namespace dravik {
namespace {

constexpr int ctrl_shift = shift_mask::control | shift_mask::shift;

struct property_navigation : testing::property_fill {
    std::optional<int> from(int row, int key, int shift = 0) {
        return property_navigation_target(panel, state.last_property_row, row, key, shift);
    }
};

TEST_F(property_navigation, down_and_up_step_and_wrap_round_the_shown_rows) {
    fill("<t|able>");
    EXPECT_EQ(from(12, key_codes::down), 13);
    EXPECT_EQ(from(29, key_codes::down), 0);
    EXPECT_EQ(from(0, key_codes::up), 29);
    EXPECT_EQ(from(5, key_codes::up, shift_mask::shift), 4);
    fill("<l|ink>");
    EXPECT_EQ(from(0, key_codes::down), 0) << "a single row keeps the focus";
    EXPECT_EQ(from(0, key_codes::up), 0);
    // A letter without modifiers is no navigation key, which gives no target, unlike the wrap to
    // row 0 above.
    EXPECT_EQ(from(0, 'X'), std::nullopt);
}

TEST_F(property_navigation, ctrl_shift_with_a_letter_finds_the_next_shown_row_it_begins) {
    fill("<t|able>");  // leaves "onload" in row 9, hidden after the next fill
    fill("<p|>");
    ASSERT_FALSE(panel.rows[9].shown);
    EXPECT_EQ(from(2, 'O', ctrl_shift), 5);
    // The search passes title in row 6 and wraps round to onclick in row 1.
    EXPECT_EQ(from(5, 'O', ctrl_shift), 1) << "the hidden row 9 is passed over";
    EXPECT_EQ(from(2, 'Z', ctrl_shift), std::nullopt);
    EXPECT_EQ(from(2, 'O', ctrl_shift | shift_mask::alt), std::nullopt);
    EXPECT_EQ(from(2, 'O', shift_mask::control), std::nullopt);
    // Up wraps to the last row of the current tag, not to row 29 of the earlier table.
    EXPECT_EQ(from(0, key_codes::up), 6);
}

struct scroll_case {
    int value;
    int top;
    int expected;
};

// The window is 241 high, so at value 0 a top of 241 is already outside.
TEST(property_scroll, a_row_outside_the_window_goes_to_its_top_as_far_as_the_range_goes) {
    const scroll_case cases[] = {
        {0, 247, 247},    // below the window
        {247, 494, 329},  // beyond the range: the range's end
        {329, 0, 0},      // above the window
        {100, 200, 100},  // inside: nothing moves
        {0, 241, 241},    // exactly at the lower edge
    };
    for (const scroll_case& c : cases)
        EXPECT_EQ(scroll_to_show(c.value, 241, c.top, 329), c.expected) << c.value << " " << c.top;
}

}  // namespace
}  // namespace dravik

// The selection step of an events list: the box's text goes to the event it showed, and the
// chosen event's script comes back.
#include "shared/event_scripts.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(select_event, keeps_the_shown_script_and_shows_the_chosen_one) {
    event_scripts scripts;
    EXPECT_EQ(select_event(scripts, 0, std::nullopt), "");
    EXPECT_EQ(scripts.current_event_index, 0);
    EXPECT_EQ(select_event(scripts, 9, "go()"), "");
    EXPECT_EQ(scripts.event_actions[0], "go()");
    EXPECT_EQ(scripts.current_event_index, 9);
    EXPECT_EQ(select_event(scripts, 0, "up()"), "go()");
    EXPECT_EQ(scripts.event_actions[9], "up()");
    // The same event again, as when the box loses the focus: stored and shown as typed.
    EXPECT_EQ(select_event(scripts, 0, "go(1)"), "go(1)");
    EXPECT_EQ(scripts.event_actions[0], "go(1)");
}

TEST(select_event, a_box_that_shows_no_script_wipes_none) {
    event_scripts scripts;
    scripts.event_actions[4] = "over()";
    scripts.current_event_index = 4;
    EXPECT_EQ(select_event(scripts, 2, std::nullopt), "");
    EXPECT_EQ(scripts.event_actions[4], "over()");
    EXPECT_EQ(scripts.current_event_index, 2);
}

TEST(select_event, a_position_past_the_slots_changes_nothing) {
    event_scripts scripts;
    scripts.event_actions[0] = "go()";
    const event_scripts before = scripts;
    EXPECT_EQ(select_event(scripts, event_slot_count, "typed"), "typed");
    EXPECT_EQ(scripts, before);
}

}  // namespace
}  // namespace dravik

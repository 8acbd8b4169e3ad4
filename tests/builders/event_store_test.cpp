// The events page's store: explanations filled from the list, and the selection step that keeps
// the box's text for the event it belonged to before it shows the chosen event's script.
#include "builders/event_store.h"

#include <gtest/gtest.h>

#include "builders/builder_events.h"

namespace dravik {
namespace {

TEST(event_store, holds_the_lists_explanations_and_no_scripts) {
    const event_store store = make_event_store(form_events);
    EXPECT_EQ(store.explanations[0], "The onsubmit event occurs when a form is submitted.");
    EXPECT_EQ(store.explanations[1], "The onreset event occurs when a form is reset.");
    EXPECT_EQ(store.explanations[11], "The onkeyup event occurs when a key is released over an element.");
    EXPECT_EQ(store.explanations[12], "");
    EXPECT_EQ(store.actions, event_scripts{});
}

TEST(event_store, a_click_keeps_the_box_for_the_shown_event_then_shows_the_chosen_one) {
    event_store store = make_event_store(control_events);
    auto shown = select_event_entry(store, 4, "");  // onclick
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->explanation, "The onclick event occurs when the mouse button  is clicked over an element.");
    EXPECT_EQ(shown->action, "");
    shown = select_event_entry(store, 1, "c()");  // onblur
    EXPECT_EQ(shown->action, "");
    shown = select_event_entry(store, 4, "b()");  // back to onclick
    EXPECT_EQ(shown->action, "c()");
    EXPECT_EQ(store.actions.event_actions[4], "c()");
    EXPECT_EQ(store.actions.event_actions[1], "b()");
    EXPECT_EQ(store.actions.current_event_index, 4);
}

TEST(event_store, text_typed_before_any_choice_goes_to_the_first_event_at_the_first_click) {
    event_store store = make_event_store(control_events);
    EXPECT_FALSE(select_event_entry(store, std::nullopt, "early()"));  // the box left, no event chosen
    EXPECT_EQ(store.actions.event_actions[0], "");
    const auto shown = select_event_entry(store, 2, "early()");
    EXPECT_EQ(shown->action, "");
    EXPECT_EQ(store.actions.event_actions[0], "early()");
}

TEST(event_store, the_same_event_again_keeps_the_box_and_shows_it_back) {
    event_store store = make_event_store(control_events);
    select_event_entry(store, 3, "");
    const auto shown = select_event_entry(store, 3, "kept()");
    EXPECT_EQ(shown->action, "kept()");
    EXPECT_EQ(store.actions.event_actions[3], "kept()");
}

}  // namespace
}  // namespace dravik

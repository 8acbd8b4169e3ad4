/*
 * Plays through showings of a colour picker and checks what each one leaves in a hand_over_values
 * object shared with its caller. Creating a colour_choice resets the inserted text and the answer
 * but keeps the colour chosen earlier. Hovering, clicking and naming a colour change only the
 * preview and the frame, and accept, accept_other or cancel then decides what is handed over.
 */
#include "shared/colour_choice.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

constexpr colour_value dialog_grey = 0xE0E0E0;
// Red sits in the lowest byte of a colour value, the reverse of the order in an HTML code, so this
// is "#FF0000".
constexpr colour_value red = 0x0000FF;

// Starts with leftovers of an earlier showing, so a test can see that a new colour_choice clears
// them. As a fixture member, hand_over outlives the choices that the tests build on it.
struct choice_fixture : ::testing::Test {
    hand_over_values hand_over;
    choice_fixture() {
        hand_over.last_inserted_text = "<b>";
        hand_over.dialog_answer = "earlier";
    }
};

TEST_F(choice_fixture, a_showing_starts_on_the_dialog_colour_with_nothing_to_insert) {
    colour_choice choice(hand_over, dialog_grey);
    EXPECT_EQ(choice.preview_colour(), dialog_grey);
    EXPECT_EQ(choice.preview_code(), "");
    EXPECT_EQ(choice.frame_cell(), colour_choice::no_cell);
    EXPECT_EQ(hand_over.last_inserted_text, "");
    // This marker stands until accept replaces it, so accepting with no code, which answers "",
    // differs from cancelling.
    EXPECT_EQ(hand_over.dialog_answer, "888NONE888");

    // OK before anything was hovered, clicked or named hands over exactly that.
    choice.accept();
    EXPECT_EQ(hand_over.chosen_color_text, "");
    EXPECT_EQ(hand_over.chosen_color_value, dialog_grey);
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_EQ(hand_over.dialog_answer, "");
}

// The cells used here fit red × 36 + green × 6 + blue, each counted from 0 to 5 in steps of 0x33.
// Cell 100 is 2, 4, 4, hence "#66CCCC".
TEST_F(choice_fixture, hover_follows_the_pointer_until_a_click_fixes_the_cell) {
    colour_choice choice(hand_over, dialog_grey);
    choice.hover(5);
    EXPECT_EQ(choice.preview_code(), "#0000FF");
    EXPECT_EQ(choice.frame_cell(), 5);
    choice.hover(180);
    EXPECT_EQ(choice.preview_code(), "#FF0000");
    EXPECT_EQ(choice.preview_colour(), red);

    choice.click(100);
    choice.hover(215);
    EXPECT_TRUE(choice.cell_chosen());
    EXPECT_EQ(choice.preview_code(), "#66CCCC");
    EXPECT_EQ(choice.frame_cell(), 100);

    choice.click(6);
    EXPECT_EQ(choice.preview_code(), "#003300");
    EXPECT_EQ(choice.frame_cell(), 6);
}

TEST_F(choice_fixture, a_named_colour_replaces_the_preview_and_leaves_the_frame) {
    colour_choice choice(hand_over, dialog_grey);
    choice.click(9);
    choice.choose_named("#008080");
    EXPECT_EQ(choice.frame_cell(), 9);
    EXPECT_EQ(choice.preview_colour(), 0x808000u);
    choice.hover(0);  // the clicked cell still holds the pointer's changes off
    choice.accept();
    EXPECT_EQ(hand_over.chosen_color_text, "#008080");
    EXPECT_EQ(hand_over.dialog_answer, "#008080");
    EXPECT_EQ(hand_over.last_inserted_text, "#008080");
}

TEST_F(choice_fixture, before_any_click_the_pointer_replaces_a_named_colour) {
    colour_choice choice(hand_over, dialog_grey);
    choice.choose_named("#ff8000");
    EXPECT_EQ(choice.preview_code(), "#ff8000");  // as the list writes it
    EXPECT_EQ(choice.preview_colour(), 0x0080FFu);
    choice.hover(10);
    EXPECT_EQ(choice.preview_code(), "#0033CC");
}

// The first choice is accepted and gone before the second starts, so the red found at the end can
// only have survived the second showing and its cancel.
TEST_F(choice_fixture, cancel_keeps_the_previous_choice_and_inserts_nothing) {
    {
        colour_choice first(hand_over, dialog_grey);
        first.click(180);
        first.accept();
    }
    colour_choice second(hand_over, dialog_grey);
    second.click(5);
    second.cancel();
    EXPECT_EQ(hand_over.chosen_color_text, "#FF0000");
    EXPECT_EQ(hand_over.chosen_color_value, red);
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_EQ(hand_over.dialog_answer, "888NONE888");
}

TEST_F(choice_fixture, a_colour_from_the_desktop_dialog_is_handed_over_without_an_answer) {
    colour_choice choice(hand_over, dialog_grey);
    choice.click(0);
    // The value replaces the clicked cell. Its low byte 0x56 is the red part and so comes first in
    // "#563412".
    choice.accept_other(0x123456);
    EXPECT_EQ(hand_over.chosen_color_text, "#563412");
    EXPECT_EQ(hand_over.chosen_color_value, 0x123456u);
    EXPECT_EQ(hand_over.last_inserted_text, "#563412");
    EXPECT_EQ(hand_over.dialog_answer, "888NONE888");
}

}  // namespace
}  // namespace dravik

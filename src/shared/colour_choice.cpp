/*
 * Tracks the colour picked during one showing of a chooser and writes it to the shared hand-over
 * values. Hovering, clicking and naming a colour change only the preview held here; the hand-over
 * values change at construction and when a choice is accepted or cancelled.
 */
#include "shared/colour_choice.h"

#include "shared/colour_codes.h"
#include "shared/safe_colours.h"

namespace dravik {

colour_choice::colour_choice(hand_over_values& hand_over, colour_value dialog_back_color)
    : hand_over_(hand_over), preview_colour_(dialog_back_color) {
    hand_over_.dialog_answer = none_text;
    hand_over_.last_inserted_text.clear();
}

void colour_choice::show_cell(int cell) {
    frame_cell_ = cell;
    preview_colour_ = safe_colour(cell);
    preview_code_ = color_to_html_code(preview_colour_);
}

void colour_choice::hover(int cell) {
    if (!cell_chosen_ && cell >= 0 && cell < safe_colour_count) show_cell(cell);
}

void colour_choice::click(int cell) {
    if (cell < 0 || cell >= safe_colour_count) return;
    cell_chosen_ = true;
    show_cell(cell);
}

// Leaves cell_chosen_ alone, so while no cell has been clicked the next hover over the grid
// replaces the named colour.
void colour_choice::choose_named(const std::string& code) {
    preview_colour_ = html_code_to_color(code);
    preview_code_ = code;
}

void colour_choice::accept() {
    hand_over_.chosen_color_text = preview_code_;
    hand_over_.chosen_color_value = preview_colour_;
    hand_over_.dialog_answer = preview_code_;
    hand_over_.last_inserted_text = preview_code_;
}

void colour_choice::accept_other(colour_value colour) {
    hand_over_.chosen_color_text = color_to_html_code(colour);
    hand_over_.chosen_color_value = colour;
    hand_over_.last_inserted_text = hand_over_.chosen_color_text;
}

void colour_choice::cancel() { hand_over_.last_inserted_text.clear(); }

}  // namespace dravik

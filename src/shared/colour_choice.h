// What one showing of the colour chooser has chosen so far, and how it hands the choice over.
// Until a cell is clicked the preview follows the pointer over the grid; a click fixes it on that
// cell, and only another click moves it. A named colour replaces the preview without moving the
// frame. The preview (colour and code) is exactly what OK hands over.
#pragma once

#include <string>

#include "platform/colour_value.h"
#include "shared/hand_over_values.h"

namespace dravik {

class colour_choice {
public:
    // The cell the frame surrounds when none does.
    static constexpr int no_cell = -1;

    // Starts a showing: the preview shows the dialog's background colour and no code, and the
    // caller's last inserted text and answer are reset. The previous choice is kept.
    colour_choice(hand_over_values& hand_over, colour_value dialog_back_color);

    void hover(int cell);
    void click(int cell);
    // A named colour, by its code as the colour list holds it (shown as written, case kept).
    void choose_named(const std::string& code);

    // OK: the preview becomes the choice.
    void accept();
    // A colour from the desktop's colour dialog becomes the choice.
    void accept_other(colour_value colour);
    // Cancel or the close box: nothing is chosen, so nothing is inserted.
    void cancel();

    colour_value preview_colour() const { return preview_colour_; }
    const std::string& preview_code() const { return preview_code_; }
    int frame_cell() const { return frame_cell_; }
    bool cell_chosen() const { return cell_chosen_; }

private:
    void show_cell(int cell);

    hand_over_values& hand_over_;
    colour_value preview_colour_;
    std::string preview_code_;
    int frame_cell_ = no_cell;
    bool cell_chosen_ = false;
};

}  // namespace dravik

// The frame wizard's fifteen layouts as data: the name the chooser shows, how the frames share the
// page (for the layout pictures), and the lines of the frameset markup with their tokens.
#pragma once

#include <span>
#include <vector>

namespace dravik {

inline constexpr int wizard_layout_count = 15;
// The chosen layout before anything is chosen.
inline constexpr int no_wizard_layout = 888;

enum class frameset_split { columns, rows };

// The nested frameset's place among the outer items.
inline constexpr int nested_frameset = -1;

struct wizard_layout {
    const char* name;
    int frames;
    int main_frame;  // takes what the others leave, in both directions
    frameset_split outer;
    std::vector<int> outer_items;   // frame numbers in page order, `nested_frameset` for the nested one
    std::vector<int> nested_items;  // split the other way; empty without a nested frameset
    // Markup lines, joined by CR LF. Tokens: {Wk} and {Hk} the width and height of frame k, {A}
    // the page attributes, {Fk} the frame element of frame k.
    std::vector<const char*> lines;
    // The first line when the bottom frame's height takes the rest: `rows` then comes before `cols`.
    const char* first_line_when_bottom_takes_rest = nullptr;
    // The sizes are always the typed ones: no remaining-space box counts.
    bool sizes_ignore_ticks = false;
};

std::span<const wizard_layout> wizard_layouts();
// Null for a number outside 0..14.
const wizard_layout* find_wizard_layout(int number);

}  // namespace dravik

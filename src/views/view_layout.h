// Where the code, code-and-preview and preview views put the main window's controls: rectangles
// in twips and visibility, worked out from the editing area's frame and what the preview was given.
#pragma once

#include <optional>

#include "shell/screen_scaling.h"

namespace dravik {

// The current view: 0 code, 1 design, 2 code and preview, 3 preview.
enum view_modes : int { code_view = 0, design_view = 1, split_view = 2, preview_view = 3 };

// A size in pixels, as the live area gives it.
struct pixel_size {
    int width = 0;
    int height = 0;
    bool operator==(const pixel_size&) const = default;
};

// The editing area as the window's layout leaves it: the editor's left, top and width (L, T, W),
// the reference height H (the hidden gutter picture's height), and the gutter's and document
// tabs' own left edges and thicknesses.
struct view_frame {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float gutter_left = 0;
    float gutter_width = 0;
    float tabs_left = 0;
    float tabs_height = 0;
};

view_frame frame_of(const main_window_layout& layout);

// What the switches, the live-area sizes and the ruler mark have done, from which the places
// follow; the window can be laid out again from it at any frame.
struct view_state {
    int view_mode = code_view;
    // The code-and-preview view halves the editor; the code view gives it the whole height, and
    // the preview takes the editor's height as it was.
    bool editor_half = false;
    // A live-area size given to the preview browser, and the size the document tabs and rulers
    // were laid along (a size chosen later moves neither). None: 11175 twips by the editor's height.
    std::optional<pixel_size> browser_size;
    std::optional<pixel_size> placed_size;
    bool rulers_shown = false;
    // The design view replaces the editor and gutter only: everything else stays as the view
    // before it left it. Its rulers follow the stored ruler setting, not the mark.
    int design_over = code_view;
    bool design_rulers = false;
};

struct placed_control {
    twips_rect rect;
    bool visible = false;
};

struct view_places {
    placed_control editor;
    placed_control gutter;
    placed_control browser;
    placed_control tabs;
    placed_control ruler_horiz;
    placed_control ruler_verti;
    bool caret_label = true;
    bool live_area_bar = false;
    // The insert toolbar strip, its clip and its scroll buttons.
    bool toolbar = true;
    bool side_panel = true;
    bool property_frame = true;
};

// The preview browser's left edge and width before a live-area size or the rulers move it.
inline constexpr float preview_left = 30;
inline constexpr float preview_width = 11175;

// Switch Views: code → preview → code and preview → code; the design view stays.
int switch_views_target(int view_mode);

view_places lay_out_view(const view_state& state, const view_frame& frame);

// The switches' and commands' changes of state, in the views' terms.
void enter_code_view(view_state& state);
void enter_split_view(view_state& state);
// `default_size` is what the live-area default names, nothing when it names no size.
void enter_preview_view(view_state& state, std::optional<pixel_size> default_size, bool ruler_mark);
// `rulers_shown`: whether the stored ruler setting shows the rulers.
void enter_design_view(view_state& state, bool rulers_shown);
void choose_live_area(view_state& state, pixel_size size);
// The ruler mark applied: it shows or hides the rulers in the preview and changes nothing elsewhere.
void apply_ruler_mark(view_state& state, bool ruler_mark);

}  // namespace dravik

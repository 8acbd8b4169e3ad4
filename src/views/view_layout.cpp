/*
 * Works out where each control goes from a view_state and a view_frame, and holds the changes the
 * view switches make to that state. lay_out_view() builds the code view's places first and then
 * adjusts them for the split view or the preview; the design view is laid over the places of the
 * view it was entered from. Results depend on the arguments alone.
 */
#include "views/view_layout.h"

#include "platform/twips.h"
#include "shell/ruler_settings.h"

namespace dravik {

view_frame frame_of(const main_window_layout& layout) {
    // The values follow the order of view_frame's fields. All are floats, so two swapped by
    // mistake would still compile.
    return {layout.editbox.left,   layout.editbox.top,    layout.editbox.width, layout.piclines1.height,
            layout.piclines0.left, layout.piclines0.width, layout.ebtab.left,    layout.ebtab.height};
}

namespace {

struct twips_size {
    float width;
    float height;
};

twips_size preview_size(const std::optional<pixel_size>& live_area, float editor_height) {
    if (!live_area) return {preview_width, editor_height};
    return {pixels_to_twips(static_cast<float>(live_area->width)), pixels_to_twips(static_cast<float>(live_area->height))};
}

}  // namespace

namespace {

view_places lay_out_design_view(const view_state& state, const view_frame& frame) {
    view_state beneath = state;
    // enter_design_view() does not record the design view as its own underlay, so the call below
    // goes one level deep and ends.
    beneath.view_mode = state.design_over;
    view_places p = lay_out_view(beneath, frame);
    p.editor.visible = false;
    p.gutter.visible = false;
    const twips_rect place = design_view_place(frame.top);
    p.browser = {place, true};
    // A preview beneath may have placed its own rulers; they are hidden first and come back around
    // the design page only if design_rulers asks for them.
    p.ruler_horiz.visible = false;
    p.ruler_verti.visible = false;
    if (state.design_rulers) {
        const ruler_placement rulers = place_rulers_around(place);
        p.browser.rect = rulers.browser;
        p.ruler_horiz = {rulers.horizontal, true};
        p.ruler_verti = {rulers.vertical, true};
    }
    return p;
}

}  // namespace

view_places lay_out_view(const view_state& state, const view_frame& frame) {
    if (state.view_mode == design_view) return lay_out_design_view(state, frame);
    // With a frame height of 8000 the split view gives the editor 4000 and the browser the 4000
    // below it. A preview entered from there keeps editor_half, so with no live-area size its
    // browser is 4000 high.
    const float editor_height = state.editor_half ? frame.height / 2 : frame.height;
    view_places p;
    p.editor = {{frame.left, frame.top, frame.width, editor_height}, true};
    p.gutter = {{frame.gutter_left, frame.top, frame.gutter_width, editor_height}, true};
    p.tabs = {{frame.tabs_left, frame.top + frame.height, frame.width, frame.tabs_height}, true};
    p.browser.rect = {frame.left, frame.top, frame.width, frame.height};
    if (state.view_mode == split_view)
        p.browser = {{frame.left, frame.top + frame.height / 2, frame.width, frame.height / 2}, true};
    if (state.view_mode != preview_view) return p;

    const float shift = state.rulers_shown ? ruler_thickness : 0;
    const twips_size size = preview_size(state.browser_size, editor_height);
    const twips_size placed = preview_size(state.placed_size, editor_height);
    // The tabs and rulers follow this rectangle and the browser takes just its corner. Entered
    // with no size and then given 640 by 480, the browser shrinks while the tabs keep their 11175
    // width and their top.
    const twips_rect at_placing{preview_left + shift, frame.top + shift, placed.width, placed.height};
    p.browser = {{at_placing.left, at_placing.top, size.width, size.height}, true};
    p.editor.visible = false;
    p.gutter.visible = false;
    p.tabs.rect.top = at_placing.bottom();
    p.tabs.rect.width = at_placing.width;
    if (state.rulers_shown) {
        // The rulers are placed around the unshifted corner; the browser has already been moved
        // right and down by `shift` to make room for them.
        const ruler_placement rulers = place_rulers_around({preview_left, frame.top, placed.width, placed.height});
        p.ruler_horiz = {rulers.horizontal, true};
        p.ruler_verti = {rulers.vertical, true};
    }
    p.caret_label = false;
    p.live_area_bar = true;
    p.toolbar = false;
    p.side_panel = false;
    p.property_frame = false;
    return p;
}

int switch_views_target(int view_mode) {
    switch (view_mode) {
        case code_view: return preview_view;
        case preview_view: return split_view;
        case split_view: return code_view;
        default: return view_mode;
    }
}

// Assigning a whole new state also puts design_over and design_rulers, which are not listed, back
// to their defaults.
void enter_code_view(view_state& state) { state = {code_view, false, {}, {}, false}; }

void enter_split_view(view_state& state) { state = {split_view, true, {}, {}, false}; }

void enter_preview_view(view_state& state, std::optional<pixel_size> default_size, bool ruler_mark) {
    // The right-hand side is built before the assignment, so editor_half is still the old view's
    // value.
    state = {preview_view, state.editor_half, default_size, default_size, ruler_mark};
}

void enter_design_view(view_state& state, bool rulers_shown) {
    if (state.view_mode != design_view) state.design_over = state.view_mode;
    state.view_mode = design_view;
    state.design_rulers = rulers_shown;
}

void choose_live_area(view_state& state, pixel_size size) { state.browser_size = size; }

void apply_ruler_mark(view_state& state, bool ruler_mark) {
    // An unchanged mark returns early, so the tabs and rulers do not move. A changed one makes the
    // placed size catch up with the browser's: after 640 by 480 was chosen, turning the mark over
    // lays them along that size.
    if (state.view_mode != preview_view || ruler_mark == state.rulers_shown) return;
    state.rulers_shown = ruler_mark;
    state.placed_size = state.browser_size;
}

}  // namespace dravik

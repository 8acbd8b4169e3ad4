// The layout of the main window for its client area: two factors and the places they give.
#pragma once

namespace dravik {

// A control's place in its container, in twips (1/1440 inch), except inside the property panel's
// frame picture, which counts pixels. Products with the factors are kept as 32-bit floats.
struct twips_rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    bool operator==(const twips_rect&) const = default;
};

// The controls the scaling moves or resizes.
struct main_window_layout {
    twips_rect editbox;
    twips_rect piclines0;     // line-number gutter left of the editor
    twips_rect piclines1;     // hidden gutter whose height the views take as the editing area's
    twips_rect misctab;       // side panel
    twips_rect taginspec;     // tag tree, inside the side panel
    twips_rect proptab;       // property panel, below the side panel
    twips_rect frmpicprop;    // property frame picture, inside the property panel
    twips_rect picprop;       // property cell container, inside the frame picture, in pixels
    twips_rect vscrollprop;   // property scroll bar, inside the property panel
    twips_rect ebtab;         // document tabs
    twips_rect lblcoord;      // caret line and column label
    twips_rect preview_button;  // the "Preview Webpage" button beside the label
};

// The design view's browser before the rulers move it: the live area "800x600 Minimum" (783 × 398
// pixels) 20 twips from the left, at the editor's top `top`.
twips_rect design_view_place(float top);

// The insert toolbar's box: a strip of fixed height above the editor and the side panel.
inline constexpr twips_rect toolbar_box{5400, 480, 6735, 855};

// The places as the main window was designed, for a client area of design_client_width ×
// design_client_height twips (counted from the window's top, menu row included). The editor and
// the side panel start below the toolbar box, so the toolbar never covers them.
main_window_layout design_layout();
inline constexpr float design_client_width = 12150;   // 480 + 8295 + 3375
inline constexpr float design_client_height = 8185;   // 1335 + 6120 + 375 + 355

// How much the stretching parts grow: across (widths) and down (heights).
struct layout_factors {
    double across = 1;
    double down = 1;
    bool operator==(const layout_factors&) const = default;
};

// The factors that make the design fill a client area of `width` × `height` twips: the editor takes
// the width the gutter and the side panel leave, and the height that the strips of fixed height
// (toolbar, document tabs, caret label and the "Preview Webpage" button) leave. The design client
// gives 1 and 1; neither factor goes below a floor that keeps the editor usable.
layout_factors factors_for_client(float width, float height);

// `design` scaled by `factors`, step by step in a fixed order, each step reading what the steps
// before it changed: the editor and the heights grow, and the panels, tabs, label and button
// follow the editor's new right and bottom edges.
main_window_layout scale_layout(const main_window_layout& design, layout_factors factors);

// The whole layout of a client area `width` × `height` twips: the design scaled by its factors,
// with the property panel filling the column below the side panel down to the editor's bottom.
main_window_layout layout_for_client(float width, float height);

}  // namespace dravik

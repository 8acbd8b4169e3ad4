// The one-time layout of the main window for the screen's width: the factor and the places it gives.
#pragma once

namespace dravik {

// A control's place in its container, in twips (1/1440 inch), except inside the property panel's
// frame picture, which counts pixels. Products with the factor are kept as 32-bit floats.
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
    twips_rect proptab;       // property panel (hidden)
    twips_rect frmpicprop;    // property frame picture, inside the property panel
    twips_rect picprop;       // property cell container, inside the frame picture, in pixels
    twips_rect vscrollprop;   // property scroll bar, inside the property panel
    twips_rect ebtab;         // document tabs
    twips_rect lblcoord;      // caret line and column label
    twips_rect preview_button;  // the "Preview Webpage" button beside the label
};

// The factor for a screen `width_pixels` wide. Screens narrower than 600 pixels take the factor of
// the lowest band, so the editor never shrinks to nothing.
double scale_factor_for_width(float width_pixels);

// The places as the main window was designed.
main_window_layout design_layout();

// `design` scaled by `factor`: the editor and the heights grow, and the panels, tabs, label and
// button follow the editor's new right and bottom edges.
main_window_layout scale_layout(const main_window_layout& design, double factor);

}  // namespace dravik

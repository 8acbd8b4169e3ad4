#include "shell/screen_scaling.h"

#include "platform/twips.h"

#include <algorithm>

namespace dravik {

namespace {
// Below this the editor would be too small to type in; the window then clips what does not fit.
constexpr double least_factor = 0.3;
}  // namespace

main_window_layout design_layout() {
    main_window_layout l;
    l.editbox = {480, 1335, 8295, 6120};
    l.piclines0 = {0, 1335, 495, 6120};
    // The hidden gutter is as high as the editing area: the views take its height for the editor's.
    l.piclines1 = {7440, 1335, 495, 6120};
    l.misctab = {8760, 1335, 3375, 3000};
    l.taginspec = {120, 720, 3135, 2160};
    l.proptab = {8760, 4320, 3375, 4095};
    l.frmpicprop = {120, 360, 2895, 3615};
    l.picprop = {0, 0, 2895.0f / 15, 3615.0f / 15};  // fills the frame picture, which counts pixels
    l.vscrollprop = {3000, 360, 255, 3615};
    l.ebtab = {480, 7440, 8175, 375};
    l.lblcoord = {7200, 7440, 1575, 255};
    l.preview_button = {6840, 7440, 345, 345};
    return l;
}

layout_factors factors_for_client(float width, float height) {
    const main_window_layout d = design_layout();
    const float fixed_across = d.editbox.left + d.misctab.width;
    // Below the editor: the tabs, then the label, with the button standing 10 twips into the label.
    const float below = d.ebtab.height + std::max(d.lblcoord.height, 10 + d.preview_button.height);
    const double across = (width - fixed_across) / d.editbox.width;
    const double down = (height - d.editbox.top - below) / d.editbox.height;
    return {std::max(across, least_factor), std::max(down, least_factor)};
}

main_window_layout scale_layout(const main_window_layout& design, layout_factors factors) {
    const auto across = [f = factors.across](float v) { return static_cast<float>(v * f); };
    const auto down = [f = factors.down](float v) { return static_cast<float>(v * f); };
    main_window_layout l = design;
    // Each step reads what the steps before it changed.
    l.editbox.width = across(l.editbox.width);
    l.editbox.height = down(l.editbox.height);
    l.piclines0.height = down(l.piclines0.height);
    l.piclines1.height = down(l.piclines1.height);
    l.misctab.left = l.editbox.right();
    l.misctab.height = down(l.misctab.height);
    l.proptab.top = l.misctab.bottom() + 100;
    l.proptab.height = down(l.proptab.height);
    l.proptab.left = l.editbox.right();
    l.frmpicprop.height = down(l.frmpicprop.height);
    l.picprop.height = down(l.picprop.height);
    l.vscrollprop.height = down(l.vscrollprop.height);
    l.ebtab.top = l.editbox.bottom();
    l.ebtab.width = l.editbox.width;
    l.lblcoord.top = l.ebtab.bottom();
    l.lblcoord.left = l.editbox.right() - l.lblcoord.width;
    l.taginspec.height = down(l.taginspec.height);
    l.preview_button.left = l.lblcoord.left - l.preview_button.width - 10;
    l.preview_button.top = l.lblcoord.top + 10;
    return l;
}

main_window_layout layout_for_client(float width, float height) {
    const main_window_layout design = design_layout();
    main_window_layout l = scale_layout(design, factors_for_client(width, height));
    // The property panel takes the rest of the column beside the editor, below the side panel,
    // and its rows' window the panel less the designed margin for its tabs.
    const float tree_margin = design.misctab.height - design.taginspec.height;
    const float rows_margin = design.proptab.height - design.frmpicprop.height;
    l.taginspec.height = std::max(0.0f, l.misctab.height - tree_margin);
    l.proptab.height = std::max(0.0f, l.editbox.bottom() - l.proptab.top);
    l.frmpicprop.height = std::max(0.0f, l.proptab.height - rows_margin);
    l.vscrollprop.height = l.frmpicprop.height;
    l.picprop.height = l.frmpicprop.height / 15;
    return l;
}

twips_rect design_view_place(float top) { return {20, top, pixels_to_twips(783), pixels_to_twips(398)}; }

}  // namespace dravik

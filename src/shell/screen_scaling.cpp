#include "shell/screen_scaling.h"

namespace dravik {

double scale_factor_for_width(float width_pixels) {
    if (width_pixels < 800) return 0.79;
    if (width_pixels < 1000) return 1;
    if (width_pixels < 1200) return 1.28;
    return 1.536;
}

main_window_layout design_layout() {
    main_window_layout l;
    l.editbox = {480, 840, 8295, 6615};
    l.piclines0 = {0, 840, 495, 6615};
    l.piclines1 = {7440, 1560, 495, 6615};
    l.misctab = {8760, 840, 3375, 3495};
    l.taginspec = {120, 720, 3135, 2655};
    l.proptab = {8760, 4320, 3375, 4095};
    l.frmpicprop = {120, 360, 2895, 3615};
    l.picprop = {0, 0, 2895.0f / 15, 3615.0f / 15};  // fills the frame picture, which counts pixels
    l.vscrollprop = {3000, 360, 255, 3615};
    l.ebtab = {480, 7440, 8175, 375};
    l.lblcoord = {7200, 7440, 1575, 255};
    l.preview_button = {6840, 7440, 345, 345};
    return l;
}

main_window_layout scale_layout(const main_window_layout& design, double factor) {
    const auto scaled = [factor](float v) { return static_cast<float>(v * factor); };
    main_window_layout l = design;
    // Each step reads what the steps before it changed.
    l.editbox.width = scaled(l.editbox.width);
    l.editbox.height = scaled(l.editbox.height);
    l.piclines0.height = scaled(l.piclines0.height);
    l.piclines1.height = scaled(l.piclines1.height);
    l.misctab.left = l.editbox.right();
    l.misctab.height = scaled(l.misctab.height);
    l.proptab.top = l.misctab.bottom() + 100;
    l.proptab.height = scaled(l.proptab.height);
    l.proptab.left = l.editbox.right();
    l.frmpicprop.height = scaled(l.frmpicprop.height);
    l.picprop.height = scaled(l.picprop.height);
    l.vscrollprop.height = scaled(l.vscrollprop.height);
    l.ebtab.top = l.editbox.bottom();
    l.ebtab.width = l.editbox.width;
    l.lblcoord.top = l.ebtab.bottom();
    l.lblcoord.left = l.editbox.right() - l.lblcoord.width;
    l.taginspec.height = scaled(l.taginspec.height);
    l.preview_button.left = l.lblcoord.left - l.preview_button.width - 10;
    l.preview_button.top = l.lblcoord.top + 10;
    return l;
}

}  // namespace dravik

// The ruler settings read at start-up, and where the rulers stand around the preview browser.
#pragma once

#include <string>

#include "shell/screen_scaling.h"

namespace dravik {

class settings_store;

struct ruler_settings {
    bool visible = true;
    // The unit command to run ("mnurulermillimeter_click" …), "" when the stored unit names none.
    std::string unit_command;
};

// "Ruler_Visible" (default 1; only the number 0 hides, a text that is no number reads as the
// default) and "Ruler_MSystem" (default "0": "0" millimetres, "1" inches, "2" pixels, "3" twips).
ruler_settings read_ruler_settings(const settings_store& settings);

struct ruler_placement {
    twips_rect browser;     // moved 200 twips right and down to make room
    twips_rect horizontal;  // along the browser's top edge
    twips_rect vertical;    // along its left edge
};

inline constexpr float ruler_thickness = 200;

ruler_placement place_rulers_around(const twips_rect& browser);

}  // namespace dravik

// The main window's four menu bars: three side by side form the main menu, the fourth shows
// the live-area sizes above the preview.
#pragma once

#include <array>

#include "platform/menu_bar_model.h"

namespace dravik {

enum class menu_bar_id { SmartMenuXP1, SmartMenuXP2, SmartMenuXP3, smlivearea };

struct menu_bars {
    menu_bar_model SmartMenuXP1{"SmartMenuXP1"};  // File, Edit, View, Insert
    menu_bar_model SmartMenuXP2{"SmartMenuXP2"};  // Format, Table, Form, Frames, CSS, Document, Tools, Tags
    menu_bar_model SmartMenuXP3{"SmartMenuXP3"};  // Custom Tags, Help
    menu_bar_model smlivearea{"smlivearea"};      // Live Area

    menu_bar_model& operator[](menu_bar_id bar) {
        switch (bar) {
            case menu_bar_id::SmartMenuXP1: return SmartMenuXP1;
            case menu_bar_id::SmartMenuXP2: return SmartMenuXP2;
            case menu_bar_id::SmartMenuXP3: return SmartMenuXP3;
            case menu_bar_id::smlivearea: break;
        }
        return smlivearea;
    }
    // The bars of the main menu, in their order along the top of the window.
    std::array<menu_bar_model*, 3> main_row() { return {&SmartMenuXP1, &SmartMenuXP2, &SmartMenuXP3}; }
};

}  // namespace dravik

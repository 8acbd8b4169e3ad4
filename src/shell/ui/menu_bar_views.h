// The four menu bars on screen: the three main bars side by side in the window's own menu bar,
// the live-area bar in a menu bar of its own that stays hidden until the preview shows it.
// Every click goes to the dispatcher with the bar it came from.
#pragma once

#include <string>

#include "platform/ui/menu_bar.h"
#include "shell/menu_bars.h"
#include "shell/menu_dispatch.h"

namespace dravik {

class menu_bar_views {
public:
    menu_bar_views(menu_bars& bars, menu_dispatcher& dispatcher, const std::string& program_folder,
                   QMenuBar& main_host, QMenuBar& live_area_host);

    menu_bar& view(menu_bar_id bar);
    menu_row& main_row() { return main_row_; }

private:
    menu_row main_row_;
    menu_row live_area_row_;
};

}  // namespace dravik

/*
 * Builds one row for the three main bars and another for the live-area bar, both with icons from
 * the program folder, and ties the bars' click signals to the dispatcher. Finding a bar again
 * relies on the order in which the constructor added it.
 */
#include "shell/ui/menu_bar_views.h"

#include <QMenuBar>

#include "shell/ui/menu_icons.h"

namespace dravik {

namespace {

menu_icon_source icons_in(const std::string& program_folder) {
    return [program_folder](const std::string& image) { return menu_icon(program_folder, image); };
}

void forward_clicks(menu_bar& view, menu_dispatcher& dispatcher, menu_bar_id bar) {
    // The dispatcher is held by reference and must outlive the view; the connection ends when the
    // view is destroyed.
    QObject::connect(&view, &menu_bar::clicked, &view, [&dispatcher, bar](int id) { dispatcher.click(bar, id); });
}

}  // namespace

menu_bar_views::menu_bar_views(menu_bars& bars, menu_dispatcher& dispatcher, const std::string& program_folder,
                               QMenuBar& main_host, QMenuBar& live_area_host)
    : main_row_(main_host, icons_in(program_folder), menu_key_leads_to_command),
      live_area_row_(live_area_host, icons_in(program_folder), menu_key_leads_to_command) {
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3})
        forward_clicks(main_row_.add(bars[bar]), dispatcher, bar);
    forward_clicks(live_area_row_.add(bars.smlivearea), dispatcher, menu_bar_id::smlivearea);
}

menu_bar& menu_bar_views::view(menu_bar_id bar) {
    if (bar == menu_bar_id::smlivearea) return live_area_row_.bar(0);
    // The id doubles as the position in the row, so the main ids must count from 0 in the
    // constructor's order.
    return main_row_.bar(static_cast<int>(bar));
}

}  // namespace dravik

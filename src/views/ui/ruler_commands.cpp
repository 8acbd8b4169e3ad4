/*
 * Registers the ruler commands and joins both rulers, the View menu's marks and the pointer in the
 * page. A unit picked in the menu goes to both rulers through set_unit(), while a unit changed on
 * one ruler reaches the other through the change handlers. Each handler copies once and then waits
 * until a pointer move, click or press in the page clears both flags.
 */
#include "views/ui/ruler_commands.h"

#include <array>

#include "platform/menu_bar_model.h"
#include "platform/twips.h"
#include "platform/ui/ruler.h"
#include "platform/ui/web_view.h"

namespace dravik {

namespace {

struct unit_item {
    const char* key;
    ruler_unit unit;
};

// A key serves twice: as the menu item whose mark is set, and with "_click" added as the command's
// name.
constexpr std::array<unit_item, 4> unit_items{{{"mnurulermillimeter", ruler_unit::millimetres},
                                               {"mnurulerinches", ruler_unit::inches},
                                               {"mnurulerpixels", ruler_unit::pixels},
                                               {"mnurulertwips", ruler_unit::twips}}};

}  // namespace

ruler_commands::ruler_commands(ruler& ruler_horiz, ruler& ruler_verti, menu_bar_model& first_bar, web_view& wbrowser,
                               std::function<void()> apply_mark, command_registry& commands)
    : QObject(&wbrowser), ruler_horiz_(ruler_horiz), ruler_verti_(ruler_verti), first_bar_(first_bar) {
    for (const unit_item& item : unit_items)
        commands.add(std::string(item.key) + "_click", [this, item] { set_unit(static_cast<int>(item.unit), item.key); });
    // The menu bar leaves check marks alone, so the command turns the mark over as the bar would.
    commands.add("mnurulervisible_click", [this, apply = std::move(apply_mark)] {
        // The mark is turned before apply() runs, because apply() reads it to decide whether the
        // rulers show.
        const int at = first_bar_.position_of("mnurulervisible");
        first_bar_.set_checked(at, !first_bar_.at(at).checked);
        apply();
    });
    connect(&ruler_horiz_, &ruler::ruler_change, this, &ruler_commands::ruler_horiz_change);
    connect(&ruler_verti_, &ruler::ruler_change, this, &ruler_commands::ruler_verti_change);
    connect(&wbrowser, &web_view::pointer_moved, this, &ruler_commands::Hdoc_onmousemove);
    connect(&wbrowser, &web_view::page_click, this, &ruler_commands::clear_unit_copied);
    connect(&wbrowser, &web_view::page_press, this, &ruler_commands::clear_unit_copied);
}

void ruler_commands::set_unit(int scalemode, const char* key) {
    ruler_horiz_.set_scalemode(static_cast<ruler_unit>(scalemode));
    ruler_verti_.set_scalemode(static_cast<ruler_unit>(scalemode));
    // Keys are compared as text, so the chosen item gets the mark and the other three lose it.
    for (const unit_item& item : unit_items) first_bar_.set_checked(item.key, std::string_view(item.key) == key);
}

void ruler_commands::Hdoc_onmousemove(QPoint point) {
    clear_unit_copied();
    const float x = pixels_to_twips(static_cast<float>(point.x()));
    const float y = pixels_to_twips(static_cast<float>(point.y()));
    ruler_horiz_.set_position_mark(x, y);
    ruler_verti_.set_position_mark(x, y);
}

void ruler_commands::ruler_horiz_change() {
    // The flag is set before the other ruler is touched. If that ruler reports its new unit as a
    // change, its handler copies the unit back once and the echo stops here.
    if (horiz_unit_copied_) return;
    horiz_unit_copied_ = true;
    ruler_verti_.set_scalemode(ruler_horiz_.scalemode());
}

void ruler_commands::ruler_verti_change() {
    if (verti_unit_copied_) return;
    verti_unit_copied_ = true;
    ruler_horiz_.set_scalemode(ruler_verti_.scalemode());
}

void ruler_commands::clear_unit_copied() {
    horiz_unit_copied_ = false;
    verti_unit_copied_ = false;
}

}  // namespace dravik

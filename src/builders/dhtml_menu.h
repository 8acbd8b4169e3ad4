// The mouse-over menu: a table of link cells whose background follows the pointer, written from
// the menu's items, its orientation and its three colours.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dravik {

// One menu entry as the user added it. Text and address travel apart, so neither can be misread
// when the other holds parentheses.
struct dhtml_menu_item {
    std::string text;
    std::string address;
    bool operator==(const dhtml_menu_item&) const = default;
};

// How the item list shows an entry: the text, then the address in parentheses.
std::string dhtml_menu_entry(const dhtml_menu_item& item);

struct dhtml_menu_colours {
    std::string out;   // the cell's background, and again when the pointer leaves it
    std::string over;  // the cell's background while the pointer is over it
    std::string link;  // the link text
};

// The menu's markup, lines ended by CR LF: one centred row of cells when `horizontal`, else one
// row per cell. Colours and addresses are attribute-safe (a colour inside the mouse handlers is
// also a sound script string); the texts are element content, so "Tom & Jerry <new>" shows whole
// and a typed reference ("&amp;") stays as typed.
std::string calculate_dhtmlmenu_html(std::span<const dhtml_menu_item> items, bool horizontal,
                                     const dhtml_menu_colours& colours);

}  // namespace dravik

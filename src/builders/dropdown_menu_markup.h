// The drop-down menu's texts: the nested lists of the menu, the style sheet made from the
// template with the five colours, the link to it in the page's head, and the preview page.
#pragma once

#include <string>
#include <string_view>

#include "builders/dropdown_menu_tree.h"

namespace dravik {

// The menu's opening: the styled division and the top list.
inline constexpr std::string_view dropdown_menu_start =
    "<div id=\"listmenu\" style=\"font-family: verdana, arial, sans-serif; font-size:100%;font-size:.8em;\"><ul>";

// The whole menu, every line ended by CR LF. An item's link is attribute-safe; its text is element
// content (a typed reference stays as typed).
std::string calculate_dropdownmenu_html(const dropdown_menu_tree& tree);
// Appends the nested list of `item`'s submenu, reopening the item's own line, which `markup`
// ends with.
void add_submenu_html(const dropdown_node& item, std::string& markup);

// The five colours, in the template's placeholder order.
struct dropdown_colours {
    std::string menu_bg = "#CCCCFF";
    std::string item_bg = "#FFFFAA";
    std::string text = "#006699";
    std::string item_hover_bg = "#FFFFFF";
    std::string text_hover = "#FF3333";
};

// The template's five placeholders replaced, in order, by the colours.
// Each colour is written as a CSS value, so a typed "}" or ";" cannot end its rule.
std::string fill_dropdown_template(std::string_view template_text, const dropdown_colours& colours);
// The style sheet's address of the stock hover file ("url(csshover.htc)") made the address of the
// file `hover_file`, written as a quoted CSS url.
std::string name_hover_file(std::string_view style_sheet, std::string_view hover_file);

// The element that links the page to the style sheet of the file name `style_file`.
std::string style_sheet_link(std::string_view style_file);
// The preview page around the menu, with its link to the preview's own style sheet.
std::string dropdown_preview_page(std::string_view menu);

}  // namespace dravik

/*
 * Builds the texts of the drop-down menu: nested lists from the tree, a style sheet from the
 * template, and a preview page that links to such a sheet. The list is built depth first into one
 * growing string, and `add_submenu_html` depends on the item's line being the last thing written
 * there.
 */
#include "builders/dropdown_menu_markup.h"

#include "shared/attribute_escape.h"
#include "shared/css_escape.h"
#include "shared/element_content.h"
#include "shared/text_replace.h"
#include "shared/url_components.h"

namespace dravik {

namespace {

constexpr std::string_view line_end = "\r\n";
// What closes an item's line, taken off again when the item gets a submenu.
constexpr std::string_view item_line_close = "</li>\r\n";

// The line must end exactly with `item_line_close`, since `add_submenu_html` looks for that ending
// to reopen the item.
void append_item_line(const dropdown_node& item, std::string& markup) {
    markup += "<li><a href=\"";
    markup += escape_attribute_value(item.link);
    markup += "\">";
    markup += escape_element_content(item.text);
    markup += "</a></li>";
    markup += line_end;
}

}  // namespace

void add_submenu_html(const dropdown_node& item, std::string& markup) {
    if (item.children.empty()) return;
    // Cuts the closing "</li>" and line end so that the nested list lands inside its item; the tag
    // is written again after the list.
    if (markup.ends_with(item_line_close)) markup.resize(markup.size() - item_line_close.size());
    markup += "<ul>";
    markup += line_end;
    // The submenu's entries are the children of the item's first child, one level further down
    // than the item's own children.
    for (const dropdown_node& child : item.children.front().children) {
        append_item_line(child, markup);
        // Must directly follow the child's own line, so that the ending cut off in the nested call
        // is that child's.
        add_submenu_html(child, markup);
    }
    markup += "</ul>\r\n</li>\r\n";
}

std::string calculate_dropdownmenu_html(const dropdown_menu_tree& tree) {
    std::string markup(dropdown_menu_start);
    markup += line_end;
    for (const dropdown_node& item : tree.top()) {
        append_item_line(item, markup);
        add_submenu_html(item, markup);
    }
    markup += "</ul>\r\n</div>\r\n";
    return markup;
}

std::string fill_dropdown_template(std::string_view template_text, const dropdown_colours& colours) {
    // No placeholder is the beginning of another, so replacing one cannot damage a longer name
    // that is still waiting.
    std::string sheet = replace_all(template_text, "#MENU_BG_COLOR", escape_css_value(colours.menu_bg));
    sheet = replace_all(sheet, "#ITEM_BG_COLOR", escape_css_value(colours.item_bg));
    sheet = replace_all(sheet, "#TEXTCOLOR", escape_css_value(colours.text));
    sheet = replace_all(sheet, "#ITEM_HOVER_BG_COLOR", escape_css_value(colours.item_hover_bg));
    return replace_all(sheet, "#TEXT_HOVER_COLOR", escape_css_value(colours.text_hover));
}

std::string name_hover_file(std::string_view style_sheet, std::string_view hover_file) {
    // Only this exact unquoted spelling is found; a sheet that writes the address differently
    // comes back unchanged.
    return replace_all(style_sheet, "url(csshover.htc)", css_url(encode_relative_address(hover_file)));
}

std::string style_sheet_link(std::string_view style_file) {
    return "<link type=\"text/css\" rel=\"stylesheet\" href=\"" + escape_attribute_value(encode_relative_address(style_file)) + "\">";
}

// `menu` must be finished markup, because it goes in unescaped. The sheet's address is relative,
// so the browser looks for it beside the page.
std::string dropdown_preview_page(std::string_view menu) {
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>" +
           style_sheet_link("dropdownmenu.css") + "</head><body>" + std::string(menu) + "</body></html>\r\n";
}

}  // namespace dravik

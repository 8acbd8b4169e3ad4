/*
 * Writes a table of links whose cells change colour under the pointer. `menu_cell` makes one cell
 * with its handlers and does all the escaping, while `calculate_dhtmlmenu_html` only lays the
 * cells out in one row or one below another.
 */
#include "builders/dhtml_menu.h"

#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "shared/script_string.h"

namespace dravik {

namespace {

// A colour as a single-quoted script string inside a double-quoted attribute.
std::string script_string_in_attribute(std::string_view text) {
    // The browser undoes the attribute escaping before it runs the script, so the script escaping
    // has to be the inner layer. In the other order, a quote restored from its reference could end
    // the script string.
    return escape_attribute_value(escape_script_string(text, '\''));
}

// The resting colour is needed in two forms: as a plain attribute value for the first display, and
// as a script string for the handler that restores it.
std::string menu_cell(const dhtml_menu_item& item, const dhtml_menu_colours& colours) {
    const std::string out = escape_attribute_value(colours.out);
    const std::string out_in_script = script_string_in_attribute(colours.out);
    return "<td align=\"center\" bgColor=\"" + out + "\" onMouseOver=\"javascript:this.bgColor='" +
           script_string_in_attribute(colours.over) + "'\" onMouseOut=\"javascript:this.bgColor='" + out_in_script +
           "'\"><a href=\"" + escape_attribute_value(item.address) + "\"><font color=\"" +
           escape_attribute_value(colours.link) + "\">" + escape_element_content(item.text) + "</font></a></td>";
}

}  // namespace

std::string dhtml_menu_entry(const dhtml_menu_item& item) { return item.text + "(" + item.address + ")"; }

// An empty list still gives a complete table: with one empty row when horizontal, with no rows
// otherwise.
std::string calculate_dhtmlmenu_html(std::span<const dhtml_menu_item> items, bool horizontal,
                                     const dhtml_menu_colours& colours) {
    std::string html;
    if (horizontal) {
        html = "<div align=\"center\">\r\n  <table>\r\n      <tr>\r\n";
        for (const dhtml_menu_item& item : items) html += std::string(10, ' ') + menu_cell(item, colours) + "\r\n";
        html += "     </tr>\r\n   </table></div>";
        return html;
    }
    html = "  <table>\r\n";
    for (const dhtml_menu_item& item : items)
        html += "     <tr>" + std::string(9, ' ') + menu_cell(item, colours) + "\r\n     </tr>\r\n";
    html += "   </table>";
    return html;
}

}  // namespace dravik

/*
 * Builds the border page's combo entries and its CSS from three arrays indexed by side. Storage
 * order and output order differ: the side enum numbers the array slots, while a separate list sets
 * the sequence of the declarations. The preview uses the same builder on an empty rule.
 */
#include "styles/css_border.h"

#include "styles/css_preview_markup.h"

namespace dravik {

namespace {

// These values index side_names and the arrays in border_fields, so reordering them means
// reordering all of those.
enum side : std::size_t { top, bottom, left, right };
// The order the declarations come in; the fields keep the page's order.
constexpr std::array<side, 4> written_order{bottom, top, left, right};
constexpr std::array<const char*, 4> side_names{"top", "bottom", "left", "right"};

// For example, left with "width" gives "border-left-width".
std::string property(side at, const char* what) { return std::string("border-") + side_names[at] + "-" + what; }

}  // namespace

std::vector<css_value_list> border_lists() {
    std::vector<css_value_list> lists;
    for (const char* name : {"cmbborderst", "cmbbordersb", "cmbbordersl", "cmbbordersr"})
        lists.push_back(
            {name, {"", "none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"}});
    for (const char* name : {"cmbborderwt", "cmbborderwb", "cmbborderwl", "cmbborderwr"})
        lists.push_back({name, {"", "thin", "medium", "thick"}});
    for (const char* name : {"cmbborderwtm", "cmbborderwbm", "cmbborderwlm", "cmbborderwrm"})
        lists.push_back({name, css_units_after_empty_entry()});
    return lists;
}

std::string add_border_css(std::string rule, const border_fields& fields) {
    // Three separate loops keep the properties grouped: all four widths come before the first
    // colour. Only widths take a length or a keyword; colours and styles are passed on as text.
    for (const side at : written_order)
        add_css_length(rule, property(at, "width"), fields.widths[at], {"thin", "medium", "thick"});
    for (const side at : written_order) add_css_declaration(rule, property(at, "color"), fields.colors[at]);
    for (const side at : written_order) add_css_declaration(rule, property(at, "style"), fields.styles[at]);
    return rule;
}

std::string border_preview_page(const border_fields& fields) {
    return std::string(css_preview_doctype) + "<html><body><p" + css_style_attribute(add_border_css("", fields)) +
           ">This preview uses a paragraph tag.<br>This is the second row of the preview text</p></body></html>";
}

}  // namespace dravik

/*
 * Turns the margin and padding fields into CSS, with one builder for each group. The inserted rule
 * joins both groups, while the preview keeps them apart to show margins on a paragraph and padding
 * on a table cell.
 */
#include "styles/css_box.h"

#include "styles/css_preview_markup.h"

namespace dravik {

namespace {

// The positions must match the order of the sides in box_fields, since one index picks both the
// name and the value.
constexpr std::array<const char*, 4> margin_names{"margin-top", "margin-bottom", "margin-left", "margin-right"};
constexpr std::array<const char*, 4> padding_names{"padding-top", "padding-bottom", "padding-left", "padding-right"};

std::string margin_declarations(const box_fields& fields) {
    std::string text;
    for (std::size_t side = 0; side < 4; ++side) add_css_length(text, margin_names[side], fields.margins[side], {"auto"});
    return text;
}

std::string padding_declarations(const box_fields& fields) {
    std::string text;
    // The keyword list is empty because padding, unlike margin, has no "auto" in CSS.
    for (std::size_t side = 0; side < 4; ++side) add_css_length(text, padding_names[side], fields.paddings[side], {});
    return text;
}

}  // namespace

std::vector<css_value_list> box_lists() {
    std::vector<css_value_list> lists;
    for (const char* name : {"cmbboxmtop", "cmbboxmbottom", "cmbboxmleft", "cmbboxmright"})
        lists.push_back({name, {"", "auto", "<Value>"}});
    // The first four names belong to the margins and the last four to the padding; all get the
    // same units.
    for (const char* name : {"cmbboxmtm", "cmbboxmbm", "cmbboxmlm", "cmbboxmrm", "cmbboxptm", "cmbboxpbm", "cmbboxplm", "cmbboxprm"})
        lists.push_back({name, css_units_after_empty_entry()});
    return lists;
}

std::string add_box_css(std::string rule, const box_fields& fields) {
    // Margins always come before padding, after whatever the rule already held.
    return rule + margin_declarations(fields) + padding_declarations(fields);
}

std::string box_preview_page(const box_fields& fields) {
    return std::string(css_preview_doctype) + "<html><body><p" + css_style_attribute(margin_declarations(fields)) +
           ">This is a paragraph with the margins you have specified.</p><br><br><table border=\"1\"><tr><td" +
           css_style_attribute(padding_declarations(fields)) +
           ">This is a table cell with the padding you have specified.</td><td>A second cell</td></tr>"
           "<tr><td>Second Row</td><td>Fourth cell</td></tr></table></body></html>";
}

}  // namespace dravik

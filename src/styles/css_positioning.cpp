/*
 * Builds the lists and declarations for offsets, overflow, vertical alignment and stacking order.
 * Offsets and vertical alignment are lengths that also accept keywords; overflow and z-index are
 * written without a unit, so a z-index of "5" stays "5". Empty fields add nothing.
 */
#include "styles/css_positioning.h"

namespace dravik {

std::vector<css_value_list> positioning_lists() {
    std::vector<css_value_list> lists;
    for (const char* name : {"cmbpostop", "cmbposbot", "cmbposleft", "cmbposrig"}) lists.push_back({name, {"auto"}});
    for (const char* name : {"cmbpostopm", "cmbposbotm", "cmbposlefm", "cmbposrigm"})
        lists.push_back({name, css_units_after_empty_entry()});
    lists.push_back({"cmbposoverflow", {"", "visible", "hidden", "scroll", "auto"}});
    lists.push_back({"cmbposvalign", {"", "baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"}});
    // Unlike the offset units above, this unit list has no empty entry in front.
    lists.push_back({"cmbposvalignm", {css_unit_captions.begin(), css_unit_captions.end()}});
    lists.push_back({"cmbposzindex", {"auto", "<number>"}});
    return lists;
}

std::string add_positioning_css(std::string rule, const positioning_fields& fields) {
    add_css_length(rule, "bottom", fields.bottom, {"auto"});
    add_css_length(rule, "top", fields.top, {"auto"});
    add_css_length(rule, "left", fields.left, {"auto"});
    add_css_length(rule, "right", fields.right, {"auto"});
    add_css_declaration(rule, "overflow", fields.overflow);
    // A keyword such as "middle" is written without a unit, whatever the unit combo holds; "-3"
    // with its unit untouched becomes "-3px".
    add_css_length(rule, "vertical-align", fields.vertical_align,
                   {"baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"});
    // "<number>" is a prompt to type over; left in the field it is written as it stands.
    add_css_declaration(rule, "z-index", fields.z_index);
    return rule;
}

}  // namespace dravik

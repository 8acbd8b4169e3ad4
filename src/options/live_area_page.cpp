/*
 * Gathers the Live Area page's texts: the list names come from the live-area table, the settings
 * from an XML file, with nothing written back.
 */
#include "options/live_area_page.h"

#include "shared/xml_routines.h"
#include "views/live_area.h"

namespace dravik {

std::vector<std::string> live_area_page_names() {
    std::vector<std::string> names;
    for (const live_area_row& row : live_area_rows()) names.emplace_back(row.default_text);
    names.push_back("Custom");
    return names;
}

live_area_page_values read_live_area_page(const std::string& path) {
    live_area_page_values values;
    pugi::xml_document document;
    // The loader puts its reason straight into values.error, so an early return hands back empty
    // texts together with that reason.
    if (!load_xml_file(document, path, values.error)) return values;
    const pugi::xml_node live_area = document.select_node("//live_area").node();
    if (!live_area) {
        values.error = "it holds no live_area element";
        return values;
    }
    values.default_area = xml_element_text(live_area.child("default"));
    values.custom_width = xml_element_text(live_area.child("custom_width"));
    values.custom_height = xml_element_text(live_area.child("custom_height"));
    return values;
}

}  // namespace dravik

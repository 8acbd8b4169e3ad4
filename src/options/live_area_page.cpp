#include "options/live_area_page.h"

#include "shared/xml_routines.h"

namespace dravik {

std::vector<std::string> live_area_page_names() {
    std::vector<std::string> names;
    for (const char* browser : {"Internet Explorer on Windows", "Netscape on Windows",
                                "Internet Explorer on Macintosh", "Netscape on Macintosh"})
        for (const char* extent : {"Minimum", "Maximum"})
            for (const char* screen : {"640x480", "800x600", "1024x768", "1152x870"})
                names.push_back(std::string(screen) + " " + extent + " " + browser);
    // The two smallest sizes of the Macintosh browser are named without the system, as the
    // preview matches them.
    for (std::string& name : names)
        if (name == "640x480 Minimum Internet Explorer on Macintosh" ||
            name == "640x480 Maximum Internet Explorer on Macintosh")
            name.resize(name.size() - std::string_view("Macintosh").size());
    names.push_back("Custom");
    return names;
}

live_area_page_values read_live_area_page(const std::string& path) {
    live_area_page_values values;
    pugi::xml_document document;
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

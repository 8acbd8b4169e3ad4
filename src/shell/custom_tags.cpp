#include "shell/custom_tags.h"

#include <pugixml.hpp>

#include <string_view>

#include "shared/xml_routines.h"

namespace dravik {

namespace {

constexpr const char* menu_key = "8mnucustomtags";

std::string item_key(int n) { return "mnu_custom_" + std::to_string(n); }

// The n-th entry, from 1, whose start is not empty; an empty node when there is none.
pugi::xml_node listed_entry(const pugi::xml_document& file, int n) {
    int number = 0;
    for (pugi::xml_node entry : file.document_element().children("customtag"))
        if (!std::string_view(entry.attribute("start").value()).empty() && ++number == n) return entry;
    return {};
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// A start text as it follows "<": a blank there would make the "<" a character of the text.
std::string_view start_text(std::string_view start) {
    while (!start.empty() && is_blank(start.front())) start.remove_prefix(1);
    while (!start.empty() && is_blank(start.back())) start.remove_suffix(1);
    return start;
}

// The end tag's name as typed into End Tag: the "<", "/" and blanks before it and the blanks and
// ">" after it belong to the "</" and ">" written around it, so "</b>", "/b" and " b " are all "b".
std::string_view end_tag_name(std::string_view end) {
    while (!end.empty() && (is_blank(end.front()) || end.front() == '<' || end.front() == '/')) end.remove_prefix(1);
    while (!end.empty() && (is_blank(end.back()) || end.back() == '>')) end.remove_suffix(1);
    return end;
}

}  // namespace

custom_tags::custom_tags() : custom_tags_xml(std::make_unique<pugi::xml_document>()) {}
custom_tags::~custom_tags() = default;

void custom_tags::load_custom_tags_menu(const std::string& program_folder, menu_bar_model& SmartMenuXP3) {
    const std::string path = program_folder + custom_tags_file_name;
    auto file = std::make_unique<pugi::xml_document>();
    if (std::string error; !load_xml_file(*file, path, error))
        throw custom_tags_error("The custom tags file could not be read: " + path + " (" + error + ")");
    for (pugi::xml_node entry : file->document_element().children("customtag"))
        if (!entry.attribute("start"))
            throw custom_tags_error("A custom tag in " + path + " has no start tag.");
    custom_tags_xml = std::move(file);

    const int existing = SmartMenuXP3.count_under(menu_key);
    int n = 0;
    for (pugi::xml_node entry : custom_tags_xml->document_element().children("customtag")) {
        const std::string start = entry.attribute("start").value();
        if (start.empty()) continue;
        ++n;
        if (n > existing) {
            SmartMenuXP3.add({.parent_key = menu_key, .key = item_key(n), .caption = start});
        } else {
            SmartMenuXP3.set_caption(item_key(n), start);
            SmartMenuXP3.set_visible(item_key(n), true);
        }
    }
    for (int surplus = n + 1; surplus <= existing; ++surplus) SmartMenuXP3.set_visible(item_key(surplus), false);
}

html_wrap custom_tags::custom_tag_wrap(int n) const {
    pugi::xml_node entry = listed_entry(*custom_tags_xml, n);
    if (!entry) throw custom_tags_error("There is no custom tag " + std::to_string(n) + ".");
    const std::string opening = "<" + std::string(start_text(entry.attribute("start").value())) + ">";
    const std::string_view end = end_tag_name(entry.attribute("end").value());
    return {"Insert Tag " + opening, opening, end.empty() ? "" : "</" + std::string(end) + ">"};
}

}  // namespace dravik

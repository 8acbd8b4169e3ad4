#include "styles/css_declarations.h"

#include <algorithm>

#include "styles/css_rule.h"

namespace dravik {

void add_css_declaration(std::string& rule, std::string_view name, std::string_view value, int crs) {
    if (value.empty()) return;
    rule.append(name).append(":").append(value).append(";");
    for (int i = 0; i < crs; ++i) rule += "\r\n";
}

namespace {

bool is_keyword(std::string_view value, std::initializer_list<std::string_view> keywords) {
    return std::find(keywords.begin(), keywords.end(), value) != keywords.end();
}

}  // namespace

std::string css_keyword_or_length(const css_length_field& field, std::initializer_list<std::string_view> keywords) {
    if (field.value.empty() || is_keyword(field.value, keywords)) return field.value;
    return field.value + css_translate_length(field.unit);
}

void add_css_length(std::string& rule, std::string_view name, const css_length_field& field,
                    std::initializer_list<std::string_view> keywords, css_line_ends ends) {
    const int crs = is_keyword(field.value, keywords) ? ends.after_keyword : ends.after_length;
    add_css_declaration(rule, name, css_keyword_or_length(field, keywords), crs);
}

std::vector<std::string_view> css_units() { return {css_unit_captions.begin(), css_unit_captions.end()}; }

std::vector<std::string_view> css_units_after_empty_entry() {
    std::vector<std::string_view> entries{""};
    entries.insert(entries.end(), css_unit_captions.begin(), css_unit_captions.end());
    return entries;
}

}  // namespace dravik

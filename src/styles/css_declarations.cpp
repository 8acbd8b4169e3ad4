/*
 * Holds the building blocks that the category pages write their declarations with. A length field
 * passes through add_css_length, which picks the line ends, then css_keyword_or_length, which
 * settles the unit, and finally add_css_declaration, which escapes and appends the text. Plain
 * values go straight to that last step, so its check for an empty value covers both routes.
 */
#include "styles/css_declarations.h"

#include <algorithm>

#include "shared/css_escape.h"
#include "styles/css_rule.h"

namespace dravik {

void add_css_declaration(std::string& rule, std::string_view name, std::string_view value, int crs) {
    if (value.empty()) return;
    // Only the value is escaped; the name is written as it stands, so callers pass a fixed
    // property name.
    rule.append(name).append(":").append(escape_css_value(value)).append(";");
    for (int i = 0; i < crs; ++i) rule += "\r\n";
}

namespace {

bool is_keyword(std::string_view value, std::initializer_list<std::string_view> keywords) {
    return std::find(keywords.begin(), keywords.end(), value) != keywords.end();
}

// An optional sign, digits, at most one ".", and at least one digit.
bool is_bare_number(std::string_view text) {
    // "-1.5", "5." and "+.5" pass; "-", "." and the empty text fail for want of a digit, and
    // "1.2.3" fails at its second dot.
    std::size_t at = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    bool digit = false;
    bool dot = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

std::string css_keyword_or_length(const css_length_field& field, std::initializer_list<std::string_view> keywords,
                                  std::string_view bare_number_unit) {
    if (field.value.empty() || is_keyword(field.value, keywords)) return field.value;
    const std::string unit = css_translate_length(field.unit);
    // This test comes before the one for an untouched unit, which would return the number bare.
    // "50" with an untouched "%" gives "50px", with a chosen "%" it gives "50%", and "2em" with an
    // untouched unit stays "2em".
    if (is_bare_number(field.value) && (!field.unit_chosen || unit.empty()))
        return field.value + std::string(bare_number_unit);
    if (!field.unit_chosen) return field.value;
    return field.value + unit;
}

void add_css_length(std::string& rule, std::string_view name, const css_length_field& field,
                    std::initializer_list<std::string_view> keywords, css_line_ends ends,
                    std::string_view bare_number_unit) {
    // The keyword test looks at the value as typed, before a unit is added. An empty value counts
    // as a length here, but no line ends are written for it.
    const int crs = is_keyword(field.value, keywords) ? ends.after_keyword : ends.after_length;
    add_css_declaration(rule, name, css_keyword_or_length(field, keywords, bare_number_unit), crs);
}

std::vector<std::string_view> css_units() { return {css_unit_captions.begin(), css_unit_captions.end()}; }

std::vector<std::string_view> css_units_after_empty_entry() {
    std::vector<std::string_view> entries{""};
    entries.insert(entries.end(), css_unit_captions.begin(), css_unit_captions.end());
    return entries;
}

}  // namespace dravik

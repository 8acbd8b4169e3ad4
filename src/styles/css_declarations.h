// What every category page of the "Insert CSS" dialog writes the same way: a declaration with the
// line ends (CR LF) that follow it, a value that is either one of the field's keywords or a length
// with its unit, and the value lists that the page's combos are filled from.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// Appends "name:value;" and `crs` CR LFs; nothing when `value` is empty. The value is written as a CSS
// value (shared/css_escape.h), so a typed "}", ";" or "</style>" stays inside its declaration.
void add_css_declaration(std::string& rule, std::string_view name, std::string_view value, int crs = 1);

// A value field, the caption of its unit combo, and whether the user picked or typed that unit
// (a combo left as the dialog filled it was not).
struct css_length_field {
    std::string value;
    std::string unit;
    bool unit_chosen = true;
};

// The field's value as the rule writes it: one of `keywords` (letter case counts) as it stands; a
// bare number ("50", "-1.5") with "px" when its unit was left untouched or names no CSS unit,
// since a page with a doctype ignores a length without a unit; any other text as typed when the
// unit was left untouched, else followed by the CSS unit of its caption; the empty text stays empty.
// A property that takes a plain number (line-height: a multiple of the font size) passes "" as
// `bare_number_unit` and keeps such a number bare.
std::string css_keyword_or_length(const css_length_field& field, std::initializer_list<std::string_view> keywords,
                                  std::string_view bare_number_unit = "px");

// How many CR LFs end a declaration whose value is a keyword, and one whose value is a length.
struct css_line_ends {
    int after_keyword = 1;
    int after_length = 1;
};

// The declaration of `field` by css_keyword_or_length; nothing when its value is empty.
void add_css_length(std::string& rule, std::string_view name, const css_length_field& field,
                    std::initializer_list<std::string_view> keywords, css_line_ends ends = {},
                    std::string_view bare_number_unit = "px");

// One combo's list: the control's name and its entries in order ("" is an empty entry).
struct css_value_list {
    std::string_view control;
    std::vector<std::string_view> entries;
};

// The unit captions in the order most unit combos list them.
inline constexpr std::array<std::string_view, 9> css_unit_captions{
    "%", "pixels", "centimeters", "inches", "millimeters", "points", "picas", "em-font size", "ex-font x-height"};

// The unit captions as a combo's entries: alone, or after an empty entry as the combos that start
// empty list them.
std::vector<std::string_view> css_units();
std::vector<std::string_view> css_units_after_empty_entry();

}  // namespace dravik

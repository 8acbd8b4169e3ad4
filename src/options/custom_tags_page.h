// The Custom Tags page's edits of the custom-tag copy: the listed entries, each found again by
// its `count` (never by its text, which may repeat or hold a quote), new and removed entries, and
// the brackets the page strips from a typed tag.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct custom_tag_line {
    std::string start;
    std::optional<int> count;  // none when the entry's count is missing or no whole number
};

// A line for each entry whose start is not "", in file order.
std::vector<custom_tag_line> custom_tag_lines(const pugi::xml_document& copy);

struct custom_tag_texts {
    std::string start;
    std::string end;
};

// The texts of the first entry of that count; none when no entry has it.
std::optional<custom_tag_texts> custom_tag_with_count(const pugi::xml_document& copy, int count);

enum class custom_tag_part { start, end };

// Sets the start or end text of the first entry of that count; false when no entry has it.
bool set_custom_tag_text(pugi::xml_document& copy, int count, custom_tag_part part, const std::string& text);

// Appends an entry with empty texts and, as its count, the largest whole-number count present
// plus one (1 when there is none); answers that count. None for a copy without a root.
std::optional<int> add_custom_tag(pugi::xml_document& copy);

// Removes the first entry of that count; false when no entry has it.
bool remove_custom_tag(pugi::xml_document& copy, int count);

// The text without blanks at both ends, then without a first "<" and a last ">".
std::string strip_tag_brackets(std::string_view text);

}  // namespace dravik

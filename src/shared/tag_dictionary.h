// The tag dictionary: tag names and closing tags by tag number, the attributes each tag accepts
// with their kinds, the attribute value lists and the explanations the completion list shows.
// One object, filled at start-up and read-only afterwards; owned by the application and passed
// by reference (tests build their own).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "shared/ascii_case.h"

namespace dravik {

// The tag number of no tag: the answer of every tag lookup that finds nothing.
inline constexpr int no_tag = 888;

inline constexpr int tag_slot_count = 201;            // tag numbers 0..200
inline constexpr int searched_tag_slot_count = 200;   // lookups compare slots 0..199 only
inline constexpr int builtin_tag_count = 97;          // slots 0..96 are built in
inline constexpr int element_tag_count = 93;          // slots 0..92 are the HTML elements
inline constexpr int attribute_tag_count = 101;       // tags 0..100 have attribute slots
inline constexpr int attribute_slot_count = 41;       // attribute slots 0..40 per tag
inline constexpr int explained_attribute_tag_count = 94;  // attribute explanations for tags 0..93
inline constexpr int value_list_count = 301;          // value lists 0..300

// The kind of an attribute, as stored in the tables (and as the completion list picks its icon).
enum class attribute_kind : std::int32_t {
    event = 0,   // event handler
    uri = 3,
    color = 4,
    other = 16,
};

// The allowed values of one attribute.
struct attribute_value_list {
    std::int16_t attribute_index = 0;  // attribute slot; -1 when the list precedes every attribute of its tag
    std::int16_t tag_index = 0;        // tag number
    std::string editor_kind;           // "combo" for every list read from the file
    std::vector<std::string> values;
};

class tag_dictionary {
public:
    using attribute_row = std::array<std::string, attribute_slot_count>;

    std::array<std::string, tag_slot_count> tag_names;
    std::array<std::string, tag_slot_count> closing_tags;
    std::array<attribute_row, attribute_tag_count> tag_attribute_names;
    std::array<std::array<attribute_kind, attribute_slot_count>, attribute_tag_count> tag_attribute_kinds{};
    std::array<attribute_value_list, value_list_count> attribute_value_lists;
    std::array<std::string, attribute_tag_count> tag_explanations;
    std::array<attribute_row, explained_attribute_tag_count> attribute_explanations;
    // The content of configuration/tattrib.xml, held for the run.
    pugi::xml_document tag_attributes_xml;

    // Slots 0..96 of tag_names and closing_tags receive the built-in names and closing tags.
    void fill_builtin_tags();

    // The first slot 0..199 of tag_names equal to `name` ignoring ASCII case; no_tag when the
    // name is empty or no slot matches.
    int findtag(std::string_view name) const;
    // The same search over closing_tags, for a text such as "</table>".
    int findendtag(std::string_view closing_tag) const;
};

// A dictionary with the built-in names and closing tags filled in, on the heap since its tables
// take a few hundred kilobytes.
std::unique_ptr<tag_dictionary> make_builtin_tag_dictionary();

}  // namespace dravik

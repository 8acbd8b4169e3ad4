// The markup of the option list wizard: one option element or the start tag of one option group
// from the option editor's fields, and the whole select element from the wizard's fields and its
// layout of options.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "builders/attribute_pieces.h"
#include "builders/event_store.h"
#include "builders/option_list_tree.h"
#include "shared/event_scripts.h"

namespace dravik {

// The fields of the option editor; the mode decides which of its two sets counts.
struct option_fields {
    std::string text;  // between the option's tags
    std::string value;
    std::string label;
    bool selected = false;
    bool disabled = false;
    std::string group_label;
    bool group_disabled = false;
    common_attribute_values common;
};

// The events a builder offers with the scripts typed for them.
struct builder_events {
    std::span<const event_entry> list;
    const event_scripts& actions;
};

// "option": the whole option element, its pieces each with a blank before and after. "optiongroup":
// the group's start tag alone, closed after its options by the select element. Any other mode: "".
std::string calculate_option_html(std::string_view mode, const option_fields& fields, const builder_events& events);

// The fields of the option list wizard's own page with its common pages.
struct select_fields {
    std::string name;
    std::string size;  // "Numer of Rows:"
    bool disabled = false;
    bool multiple = false;
    common_attribute_values common;
};

std::string calculate_select_tag(const select_fields& fields, const builder_events& events);
// The start tag, the option lines between two line breaks, and the end tag.
std::string calculate_select_html(const select_fields& fields, const builder_events& events,
                                  const option_list_tree& tree);

}  // namespace dravik

// What the Page Properties dialog reads of a page and writes back: the title, the body's colours,
// background and margins, the html element's language and direction, meta lines and the
// scrollbar colours, each written where the page already has it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/scrollbar_colours.h"
#include "platform/editor.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// The body attributes the dialog edits, in the order OK writes them.
inline constexpr std::array<std::string_view, 10> page_body_attributes{
    "bgcolor", "alink", "background", "link", "leftmargin", "marginheight", "marginwidth", "topmargin", "text", "vlink"};
// Where each attribute stands in page_body_attributes.
namespace body_index {
inline constexpr std::size_t bgcolor = 0, alink = 1, background = 2, link = 3, leftmargin = 4, marginheight = 5,
                             marginwidth = 6, topmargin = 7, text = 8, vlink = 9;
}  // namespace body_index
// Indexed as page_body_attributes.
using page_body_values = std::array<std::string, page_body_attributes.size()>;

// The language box's entry and the direction box's entry that leave the html element's attribute alone.
inline constexpr std::string_view page_default_entry = "Default";
inline constexpr std::string_view page_left_to_right = "Left to Right";
inline constexpr std::array<std::string_view, 3> page_directions{page_left_to_right, "Right to Left", page_default_entry};
// The language codes and "Default", sorted without regard to case.
std::vector<std::string> page_languages();

struct page_properties_fields {
    std::string title;
    // What the title box was filled with: a title left as shown is not written back, so the page
    // keeps the references it writes. Nothing: the title is always written.
    std::optional<std::string> title_shown;
    page_body_values body;
    std::string language{page_default_entry};
    std::string direction{page_default_entry};
    std::string meta_title;
    std::string meta_description;
    std::string meta_keywords;
    bool custom_scrollbar = false;
    scrollbar_colours scrollbar;
};

// One body attribute the dialog edits, as the page's first body start tag holds it.
struct body_attribute_value {
    std::size_t index = 0;  // into page_body_attributes
    std::string value;
};
// Those attributes in their order in the tag, an attribute written twice twice; none without a body.
std::vector<body_attribute_value> read_body_attributes(const editor& ed, tag_attribute_lists& lists,
                                                       const tag_dictionary& dictionary);

// The five steps of OK, each reading the text again: the title, the body attributes, lang and
// dir, the meta lines at the head's insertion point (behind its charset declaration), the
// scrollbar colours. The title is written as element content, attribute values are quoted
// safely; an empty one removes its attribute. A caret in the body stays at its place in the body.
void apply_page_properties(editor& ed, tag_attribute_lists& lists, const tag_dictionary& dictionary,
                           const page_properties_fields& fields);

}  // namespace dravik

// The Text page of the "Insert CSS" dialog as plain values: decoration, colour, alignment, letter
// and word spacing, indent, transformation and white space, the declarations they give and the
// preview page that shows them on three lines of text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

// The decoration boxes' captions, by their index.
inline constexpr std::array<const char*, 5> text_decoration_captions{"underline", "overline", "line-through", "blink",
                                                                     "none"};

struct text_fields {
    std::array<bool, 5> decoration{};  // by the index of the captions above
    std::string color;
    std::string align;
    css_length_field letter_spacing;
    css_length_field word_spacing;
    css_length_field indent;
    std::string transform;
    std::string white_space;
};

// The value lists of the page's combos, in the order the load step fills them.
std::vector<css_value_list> text_lists();

// The declarations in the order decoration, colour, alignment, letter spacing, word spacing,
// indent, transformation, white space, appended to `rule`.
std::string add_text_css(std::string rule, const text_fields& fields);

// The preview: the declarations on a div of three lines.
std::string text_preview_page(const text_fields& fields);

}  // namespace dravik

// The coloured samples the Syntax coloring page previews for each group.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"

namespace dravik {

// The web address quoted in the sample of "HTML Attribute Value".
inline constexpr const char* sample_web_address = "http://www.example.com/";

struct coloured_span {
    std::size_t start;   // byte offset in the sample
    std::size_t length;
    colour_value colour;
};

struct syntax_sample {
    std::string text;  // lines joined by CR LF
    // Applied in order, a later span over an earlier one: the group colour, the attribute
    // values with their quotes, then the plain text in black.
    std::vector<coloured_span> spans;
};

// The sample of `group` coloured with the group colour and the attribute-value colour; none for
// a name that has no sample.
std::optional<syntax_sample> syntax_group_sample(std::string_view group, colour_value group_colour,
                                                 colour_value attribute_value_colour);

}  // namespace dravik

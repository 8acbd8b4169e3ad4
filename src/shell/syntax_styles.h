// The syntax styles of the markup colouring: one style per tag number and one for attribute
// values, read from configuration/html_syntax_coloring.xml.
#pragma once

#include <array>
#include <string>

#include "platform/colour_value.h"
#include "shared/tag_dictionary.h"
#include "shell/load_report.h"

namespace dravik {

struct syntax_style_tables {
    // Per tag number: the decimal text of a colour value, "" for a tag no group styles.
    std::array<std::string, tag_slot_count> tag_text_colors;
    std::array<std::string, tag_slot_count> tag_back_colors;  // kept, not applied by the colouring
    std::array<bool, tag_slot_count> tag_bold{};
    std::array<bool, tag_slot_count> tag_italic{};
    std::array<bool, tag_slot_count> tag_underline{};

    colour_value attr_value_text_color = 0;
    colour_value attr_value_back_color = 0;  // kept, not applied by the colouring
    bool attr_value_bold = false;
    bool attr_value_italic = false;
    bool attr_value_underline = false;
};

// Empties the per-tag styles, then gives each tag of every group (`el` with `type`, `tags`,
// `textcolor`, `backgcolor`, `bold`, `italic`, `underline`) that group's style, a later group
// winning over an earlier one. The group "HTML All Other Tags" then styles every tag still
// without a text colour, and "HTML Attribute Value", when present, the attribute values. A tag
// name the dictionary lacks is passed over. A file that cannot be read leaves every tag plain and
// the attribute-value style as it was, and is reported.
load_report load_syntax_coloring(const std::string& path, const tag_dictionary& dictionary,
                                 syntax_style_tables& styles);

}  // namespace dravik

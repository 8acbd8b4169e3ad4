// The seven scrollbar colours of a page: the style block that carries them, writing them into the
// page's body rule, and the preview page that shows them in the embedded browser.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// One colour: its label, its style property and the key of its help picture.
struct scrollbar_colour_row {
    std::string_view caption;
    std::string_view property;
    std::string_view help_key;
};

inline constexpr std::size_t scrollbar_colour_count = 7;

// In the order the dialog's rows, the style block and the rule writer use them.
inline constexpr std::array<scrollbar_colour_row, scrollbar_colour_count> scrollbar_colour_rows{{
    {"Arrow Color:", "scrollbar-arrow-color", "arrow"},
    {"3D Light Color:", "scrollbar-3dlight-color", "3dlight"},
    {"Highlight Color:", "scrollbar-highlight-color", "highlight"},
    {"Face Color:", "scrollbar-face-color", "face"},
    {"Shadow Color:", "scrollbar-shadow-color", "shadow"},
    {"Dark Shadow Color:", "scrollbar-darkshadow-color", "darkshadow"},
    {"Track Color:", "scrollbar-track-color", "track"},
}};

// The texts of the seven boxes, written unchanged.
using scrollbar_colours = std::array<std::string, scrollbar_colour_count>;

// "<style>", the body rule with the seven declarations one a line, "}", "</style>", joined by
// CR LF, with no line break after the last.
std::string calculate_sb_html(const scrollbar_colours& colours);

// Sets the seven declarations of the first text/css rule for BODY (any case) in place, adding
// those it lacks, and answers ""; without such a rule changes nothing and answers the style
// element to insert, typed "text/css".
std::string paste_sb_html(editor& ed, const tag_dictionary& dictionary, const scrollbar_colours& colours);

// The preview: an empty page holding the style block, and rules of the embedded browser's own
// that paint the same colours on its scroll bar, which is always shown and has a thumb to show.
std::string scrollbar_preview_page(const scrollbar_colours& colours);

}  // namespace dravik

// The names that the page's images carry, so a dialog can propose a name no image uses yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/editor.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"

namespace dravik {

struct image_names {
    std::vector<std::string> image_names;        // each img tag's name attribute, in text order
    std::vector<std::int32_t> image_positions;   // 1-based position of that tag's "<"
};

// Parses every img start tag of the text into `lists` and keeps the name of each that has one.
image_names collect_image_names(tag_attribute_lists& lists, const editor& ed, const tag_dictionary& dictionary);

}  // namespace dravik

// How often a piece of text occurs in a page, the way the markup tests check that something was
// written once and not twice.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik::testing {

// Occurrences of `part` in `text`, overlapping ones counted.
inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

}  // namespace dravik::testing

// The matches of a listed row as a list a test compares.
#pragma once

#include <vector>

#include "tools/search_results.h"

namespace dravik::testing {

inline std::vector<listed_match> matches_of(const result_document& document, const result_line& line) {
    const std::span<const listed_match> matches = document.matches_of(line);
    return {matches.begin(), matches.end()};
}

}  // namespace dravik::testing

// Closing a start tag as its ">" is typed: which tag the name before the caret names, and the
// markup that closes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shared/tag_dictionary.h"

namespace dravik {

// The tag number of the name behind the last "<" before the caret: from after the "<" to the
// first space or the caret, whichever comes first, so a tab or line end belongs to the name.
// no_tag when there is no "<" before the caret, the caret is at 0 or the name is unknown.
int get_tag_index_before_caret(std::string_view text, std::size_t caret, const tag_dictionary& dictionary);

struct tag_closing {
    int tag = no_tag;
    std::string markup;  // ">" and the end tag in lower case
    bool operator==(const tag_closing&) const = default;
};

// What a ">" typed at the caret writes: itself and the end tag of the start tag it closes, when
// that tag is still open (no ">" between its "<" and the caret), known, and has an end tag;
// nothing otherwise, and the ">" is typed as it is.
std::optional<tag_closing> closing_for_typed_gt(std::string_view text, std::size_t caret,
                                                const tag_dictionary& dictionary);

}  // namespace dravik

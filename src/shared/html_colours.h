// The colour a typed colour text names, as a page's markup reads it: a colour name of HTML and
// CSS ("red", "White", "lightgoldenrodyellow"), "#RGB" or "#RRGGBB" (also the six digits alone,
// as older settings hold them). The one reader for every picture drawn from a typed colour.
#pragma once

#include <optional>
#include <string_view>

#include "platform/prompts.h"

namespace dravik {

// The colour (red in the lowest byte); nothing for an empty text or one that names no colour.
// Blanks around the text are passed over; names and digits take either letter case.
std::optional<colour_value> parse_html_colour(std::string_view text);

}  // namespace dravik

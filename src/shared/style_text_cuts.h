// Cutting a page's text short before a scan: no match can reach past the cut, so every lazy scan
// for a closing mark ends there instead of running on to the end of the text from each start.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik {

// The end tag of a style element, compared without regard to case.
inline constexpr std::string_view style_end_tag = "</style>";

// The text up to and including the last `c`; empty when it holds none.
std::string_view through_last(std::string_view text, char c);

// The text up to the end of its last "</style>" in any case; empty when it holds none.
std::string_view through_last_style_end(std::string_view text);

// The offset of the first `c` at or after `from` that lies before the next "</style>" (any case)
// at or after `from`; npos when there is none. Its cost is the distance to what it answers.
std::size_t find_before_style_end(std::string_view text, char c, std::size_t from);

}  // namespace dravik

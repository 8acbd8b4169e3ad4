// The design view's selection as an offset in the code: the caret marker put into the page at the
// selection's start just long enough to read the page's markup with it.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace dravik {

class web_view;

// The longest the page may take to hand over its markup.
inline constexpr std::chrono::milliseconds design_markup_limit{30000};

// The code offset of the design view's selection start; nothing when the page has no selection,
// did not answer in time, or lost the marker.
std::optional<std::size_t> design_caret_offset(web_view& browser, std::string_view code);

}  // namespace dravik

// Replacing every occurrence of one text by another in a single pass.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// Every occurrence of `from` (exact case), found from the start, becomes `to`; the text put in
// is not searched again. An empty `from` leaves the text as it is.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
// The same, appended to `out`: a large text is then copied once.
void append_replaced(std::string& out, std::string_view text, std::string_view from, std::string_view to);

}  // namespace dravik

// Which kind of instance region holds the caret.
#pragma once

#include <cstdint>
#include <string_view>

namespace dravik {

// 0 outside the instance frame or when no other answer applies, 1 editable, 2 optional,
// 3 repeated, 4 locked text inside the frame. `caret` counts the bytes before the caret. The
// begin marker found last before the caret decides the kind; whether that region is closed before
// the caret is asked only when every kind's last begin lies before its last end.
std::int16_t get_template_region_at(std::string_view text, std::int64_t caret);

}  // namespace dravik

// Reading a whole number from the text of a key, a setting or an attribute.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace dravik {

// The number the whole text spells in decimal (an optional "-", then digits), or nothing when
// the text is empty, holds anything else or does not fit the type.
template <typename Int>
std::optional<Int> whole_number(std::string_view text) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace dravik

// Reading a whole number from the text of a key, a setting, an attribute or a user's answer.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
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

// A number the user typed, rounded to a whole number as a conversion to a 32-bit integer rounds:
// blanks around it are ignored, a decimal fraction or exponent is allowed, and a half goes to the
// even neighbour ("2.5" is 2, "3.5" is 4). Nothing for an empty answer, anything that is not a
// decimal number, and a number outside the 32-bit range.
std::optional<std::int32_t> rounded_whole_number(std::string_view text);

// A count typed into a dialog's field (rows, columns, how often colours swap): the number read as
// above when it fits a 16-bit signed whole number, else 0, so an empty field or a word counts as 0.
std::int16_t count_field_value(std::string_view text);

}  // namespace dravik

/*
 * Trims and parses the text as a double, rounds it half to even, then checks the range; the 16-bit
 * reader narrows that result further.
 */
#include "shell/whole_number.h"

#include <limits>

namespace dravik {

std::optional<std::int32_t> rounded_whole_number(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    if (text.front() == '+') {
        text.remove_prefix(1);  // a sign the conversion below does not take itself
        // Refuses "+" alone and "+-5", which would otherwise parse as -5.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;

    double rounded = std::round(value);
    // Exact halves only: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2 * std::round(value / 2);
    // Must precede the cast, which is undefined for a double out of range.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::int16_t count_field_value(std::string_view text) {
    const std::optional<std::int32_t> number = rounded_whole_number(text);
    if (!number || *number < std::numeric_limits<std::int16_t>::min() || *number > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(*number);
}

}  // namespace dravik

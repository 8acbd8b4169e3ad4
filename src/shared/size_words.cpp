/*
 * Formats sizes with one decimal, counting 1024 to the step, and counts with commas between groups
 * of three digits.
 */
#include "shared/size_words.h"

#include <cstdio>

namespace dravik {

std::string megabytes_text(std::uintmax_t bytes) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return shown;
}

std::string size_text_of_file(std::uintmax_t bytes) {
    constexpr std::uintmax_t gibibyte = 1024u * 1024u * 1024u;
    // The unit is chosen before rounding, so one byte less than a gibibyte shows as "1024.0 MB".
    if (bytes < gibibyte) return megabytes_text(bytes);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f GB", static_cast<double>(bytes) / static_cast<double>(gibibyte));
    return shown;
}

std::string grouped_number(std::uintmax_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes in where the digits left are a multiple of three: 30001 has three left
        // after "30" and gives "30,001". The test on `at` keeps 123 from becoming ",123".
        if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

}  // namespace dravik

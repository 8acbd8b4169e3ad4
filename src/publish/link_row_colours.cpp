/*
 * Reads three numbers from the text, skipping any run of separators before each, and falls back to
 * all the defaults at the first thing that does not fit. Text after the third number's separator
 * is not looked at.
 */
#include "publish/link_row_colours.h"

#include <array>
#include <charconv>

#include "shared/text_files.h"

namespace dravik {

namespace {

bool is_separator(char c) { return c == ',' || c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

}  // namespace

link_row_colours read_link_row_colours(const std::string& path) {
    const file_read_result read = read_whole_file(path);
    if (!read.ok) return {};
    std::array<std::uint32_t, 3> values{};
    std::size_t found = 0;
    const std::string& text = read.bytes;
    std::size_t at = 0;
    while (found < values.size()) {
        while (at < text.size() && is_separator(text[at])) ++at;
        if (at == text.size()) return {};
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        // The unsigned parse takes no sign, so "-1" fails, as does a number above 16777215, where
        // all three colour parts are 255.
        if (error != std::errc() || value > 0xFFFFFF) return {};
        at = static_cast<std::size_t>(end - text.data());
        // The parse stops at the first non-digit: "12ab" would otherwise pass as 12.
        if (at < text.size() && !is_separator(text[at])) return {};
        values[found++] = value;
    }
    return {values[0], values[1], values[2]};
}

}  // namespace dravik

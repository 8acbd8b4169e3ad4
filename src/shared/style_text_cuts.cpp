/*
 * Finds where a scan of the page text has to stop, either at the last place a closing mark occurs
 * or at the next style end tag.
 */
#include "shared/style_text_cuts.h"

#include <cstring>

#include "shared/ascii_case.h"

namespace dravik {

std::string_view through_last(std::string_view text, char c) {
    const std::size_t at = text.rfind(c);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at + 1);
}

std::string_view through_last_style_end(std::string_view text) {
    const std::size_t at = ascii_irfind(text, style_end_tag, text.size());
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at + style_end_tag.size());
}

std::size_t find_before_style_end(std::string_view text, char c, std::size_t from) {
    // A start at or past the end has no bytes to search, which also covers empty text.
    if (from >= text.size()) return std::string_view::npos;
    const char* begin = text.data();
    const auto* hit = static_cast<const char*>(std::memchr(begin + from, c, text.size() - from));
    const std::size_t found = hit ? static_cast<std::size_t>(hit - begin) : text.size();
    // Only a "<" between the start and the hit can open the end tag that cuts the search.
    for (std::size_t at = from; at < found;) {
        const auto* lt = static_cast<const char*>(std::memchr(begin + at, '<', found - at));
        if (!lt) break;
        at = static_cast<std::size_t>(lt - begin);
        // In "a</STYLE>}" searched from 0 for "}", the hit is at 9 but the end tag at 1 comes
        // first, so the answer is npos.
        if (ascii_istarts_at(text, at, style_end_tag)) return std::string_view::npos;
        ++at;
    }
    return hit ? found : std::string_view::npos;
}

}  // namespace dravik

/*
 * Compares and searches texts by folding each byte as it is read, without lower-cased copies; the
 * backward search rests on the prefix test, and that on the equality.
 */
#include "shared/ascii_case.h"

#include <algorithm>


namespace dravik {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool ascii_istarts_at(std::string_view text, std::size_t at, std::string_view prefix) {
    // The first test keeps the subtraction from wrapping round and substr() from throwing.
    return at <= text.size() && text.size() - at >= prefix.size() &&
           equals_ignoring_case(text.substr(at, prefix.size()), prefix);
}

std::size_t ascii_ifind(std::string_view text, std::string_view needle, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    auto same_letter = [](char a, char b) { return ascii_lower(a) == ascii_lower(b); };
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                          needle.end(), same_letter);
    // An empty needle matches at `from`, even at the text's end.
    return it == text.end() && !needle.empty() ? std::string_view::npos
                                               : static_cast<std::size_t>(it - text.begin());
}

std::size_t ascii_irfind(std::string_view text, std::string_view needle, std::size_t before) {
    std::size_t start = std::min(before, text.size());
    // Only the match's start must lie before `before`: "<b>" in "a<B>" before 2 gives 1.
    while (start-- > 0) {
        if (ascii_istarts_at(text, start, needle)) return start;
    }
    return std::string_view::npos;
}

}  // namespace dravik

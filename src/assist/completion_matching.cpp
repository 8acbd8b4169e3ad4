/*
 * Walks back from the caret to find where the current word begins, and compares that word with the
 * list's items. Which bytes end a word depends on the state. There are two readings of the start:
 * one for replacing text, which gives 0 for member lists, and one for following the caret, which
 * reads a member chain as a word.
 */
#include "assist/completion_matching.h"

#include <algorithm>

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"

namespace dravik {
namespace {

// True when `c` ends the typed word of state `mode` (the word starts after it).
bool ends_typed_word(char c, int mode) {
    if (c == '\r' || c == '\n' || c == '<' || c == '>') return true;
    switch (mode) {
    case completion_modes::tag_names:
        return c == ' ' || c == '\t';
    case completion_modes::attribute_names:
        return c == ' ' || c == '\t' || c == '=' || is_quote(c);
    case completion_modes::attribute_values:
        // Spaces and quotes belong to a value, so a typed opening quote is part of the word and
        // callers have to deal with it.
        return c == '=';
    default:
        // In the remaining states every byte ends the word, so the backward walk stops at once and
        // the word is empty.
        return true;
    }
}

bool is_member_mode(int mode) {
    return mode == completion_modes::script_members || mode == completion_modes::document_members;
}

// A member chain's bytes: "document.forms", "window.$x", and any letter beyond ASCII.
bool in_member_word(char c) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and fail the
    // comparison.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '.';
}

bool ends_followed_word(char c, int mode) { return is_member_mode(mode) ? !in_member_word(c) : ends_typed_word(c, mode); }

std::size_t common_prefix_ignoring_case(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && ascii_lower(a[i]) == ascii_lower(b[i])) ++i;
    return i;
}

}  // namespace

std::size_t typed_word_start(std::string_view text, std::size_t caret, int mode) {
    if (mode == completion_modes::script_members || mode == completion_modes::document_members) return 0;
    // In "<a hr" with the caret at 5, attribute names stop at the space and start at 3.
    std::size_t start = std::min(caret, text.size());
    while (start > 0 && !ends_typed_word(text[start - 1], mode)) --start;
    return start;
}

std::size_t followed_word_start(std::string_view text, std::size_t caret, int mode) {
    std::size_t start = std::min(caret, text.size());
    while (start > 0 && !ends_followed_word(text[start - 1], mode)) --start;
    return start;
}

bool stays_one_word(std::string_view typed, int mode) {
    return std::none_of(typed.begin(), typed.end(), [mode](char c) { return ends_followed_word(c, mode); });
}

std::string_view typed_word(std::string_view text, std::size_t caret, int mode) {
    caret = std::min(caret, text.size());
    const std::size_t start = typed_word_start(text, caret, mode);
    // A start of 0 means that nothing stopped the walk or that a member list is open, and neither
    // gives a word to follow.
    if (start == 0 || start == caret) return {};
    std::string_view word = text.substr(start, caret - start);
    if (mode == completion_modes::attribute_values && is_quote(word.front())) word.remove_prefix(1);
    return word;
}

std::optional<std::size_t> find_matching_item(const std::vector<completion_item>& items, std::string_view word) {
    std::optional<std::size_t> found;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t matched = common_prefix_ignoring_case(items[i].text, word);
        // Strictly greater keeps the earliest of equal matches. Among "table", "td", "tr", the
        // word "tr" picks index 2, while "tx" matches one letter of each and picks index 0.
        if (matched > longest) {
            longest = matched;
            found = i;
        }
    }
    return found;
}

}  // namespace dravik

/*
 * Takes the word before the caret as a snippet name and plans either its replacement or a list of
 * names, leaving the text itself unchanged.
 */
#include "assist/snippet_expansion.h"

#include <algorithm>

namespace dravik {

std::optional<text_range> snippet_word_before(std::string_view text, std::size_t caret) {
    caret = std::min(caret, text.size());
    // In "<p> box" with the caret at 7, the blank at 3 gives start 4 and length 3; directly after
    // a blank the word is empty.
    const std::size_t boundary = text.substr(0, caret).find_last_of(" \r\n");
    if (boundary == std::string_view::npos) return std::nullopt;
    return text_range{boundary + 1, caret - boundary - 1};
}

snippet_expansion plan_snippet_expansion(std::string_view text, std::size_t caret, const snippet_store& store) {
    std::optional<text_range> word = snippet_word_before(text, caret);
    if (!word) return {};
    const std::string name(text.substr(word->start, word->length));
    if (std::optional<std::string> snippet = store.read(name))
        return {snippet_expansion::action::insert, *word, std::move(*snippet), {}};
    store.ensure_folder();
    return {snippet_expansion::action::show_list, *word, {}, store.names()};
}

}  // namespace dravik

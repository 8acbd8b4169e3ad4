// Insert Code Snippet: the word before the caret names the snippet that replaces it; when no
// snippet bears that name, the list of all snippets is offered instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assist/snippet_store.h"
#include "platform/editor.h"

namespace dravik {

// The word before caret offset `caret`: from after the last blank, CR or LF before the caret up to
// the caret (a tab belongs to the word). Nothing when no such delimiter stands before the caret,
// as in the text's first word.
std::optional<text_range> snippet_word_before(std::string_view text, std::size_t caret);

struct snippet_expansion {
    enum class action {
        none,       // the caret stands in the text's first word
        insert,     // `replaced` (the word) is to be replaced by `text`
        show_list,  // no snippet bears the word's name: offer `names`
    };
    action what = action::none;
    text_range replaced;
    std::string text;
    std::vector<std::string> names;
};

// What Insert Code Snippet does with `text` and the caret at offset `caret`. Creates the snippet
// folder when the list is offered and the folder is missing.
snippet_expansion plan_snippet_expansion(std::string_view text, std::size_t caret, const snippet_store& store);

}  // namespace dravik

// Following the typed word in the completion list: where the word starts, and which item it
// selects.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "assist/completion_state.h"

namespace dravik {

// The offset where the word typed for the list of state `mode` starts, for the caret at `caret`:
// just after the nearest "<" (tag names), space (attribute names) or "=" (values) before the
// caret. The word never reaches back over a line end or a tag bracket, nor, for names, over a
// quote, "=" or tab, so accepting an item never removes more than the word typed; it starts at
// 0 when nothing stops it before the start of the text. The member lists take 0.
std::size_t typed_word_start(std::string_view text, std::size_t caret, int mode);

// Where the word the caret stands in begins, as the list of state `mode` reads words: as
// typed_word_start, and for the member lists over letters, digits, "_", "$" and ".".
std::size_t followed_word_start(std::string_view text, std::size_t caret, int mode);
// True when `typed`, the bytes from the start of a followed word to the caret, holds nothing that
// ends a word of state `mode`: the caret has not left the word.
bool stays_one_word(std::string_view typed, int mode);

// The word the list follows: the text from its start to the caret, empty when the start is the
// caret or 0, and in a value list without the opening quote.
std::string_view typed_word(std::string_view text, std::size_t caret, int mode);

// The first item that matches the longest matchable beginning of `word`, ignoring ASCII case;
// nothing when no item matches even its first character.
std::optional<std::size_t> find_matching_item(const std::vector<completion_item>& items, std::string_view word);

}  // namespace dravik

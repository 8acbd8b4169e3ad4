// From a place in the design view's markup to the same place in the code: both texts are walked
// tag by tag, so a head the browser adds or rearranges does not shift the answer. Positions count
// bytes from 1 unless said otherwise; the texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dravik {

// What the mapping writes into the design view's page at the start of its selection.
inline constexpr std::string_view caret_marker = "KOKO_888_KOKO";

// The index, counted from 0, of the last counted tag whose "<" stands at or before `limit`, -1
// when there is none. A "<" counts unless the four bytes after it read "meta", "head" or "/hea"
// in any letter case.
std::int32_t count_tags_up_to(std::size_t limit, std::string_view text);

// The position just after the ">" that ends the counted tag `index` (an index past the last tag
// takes the last "<"; one below 0 the text's first ">"); 1 when no ">" follows.
std::size_t find_tag_end_by_index(std::int32_t index, std::string_view text);

// The blanks (only " ") at positions `from` to `to`, both included.
std::size_t count_spaces_between(std::string_view text, std::size_t from, std::size_t to);

// Walks the characters from position `start` on, passing over blanks, CR, LF and tabs, until
// `count` other characters are behind it; answers the byte offset, counted from 0, of the
// character where the walk ends, at most the text's length.
std::size_t skip_visible_characters(std::string_view text, std::size_t start, std::size_t count);

// The code offset, counted from 0, of the first caret marker in `design_markup`: after the same
// counted tag and the same number of characters other than blanks. Nothing when the markup holds
// no marker.
std::optional<std::size_t> code_offset_of_marker(std::string_view design_markup, std::string_view code);

}  // namespace dravik

// The clean-up's quoting of attribute values on a page's bytes: values in the other quote and bare
// values come to stand in one kind of quote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/cleanup_markup.h"

namespace dravik {

// Two for every position in `positions` lower than `position`: how far the quoting of the bare
// values at those positions has moved the text at `position` on.
std::int32_t count_shift_before(const std::vector<std::int32_t>& positions, std::int32_t position);

// In the start tags of every walked entry but the comment marker ("<" entry, white space, at least
// one more character, ">"): values in double quotes go into apostrophes, bare values get
// apostrophes around them. Answers where the caret ends (after the last replacement).
std::optional<std::size_t> quote_with_singleq_tag_attributes(std::string& text, const cleanup_tag_table& table);
// The same with double quotes: a value from an apostrophe to the last apostrophe before the next
// double quote goes into double quotes.
std::optional<std::size_t> quote_with_doubleq_tag_attributes(std::string& text, const cleanup_tag_table& table);

}  // namespace dravik

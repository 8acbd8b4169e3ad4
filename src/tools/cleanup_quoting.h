// The clean-up's quoting of attribute values on a page's bytes read as a browser reads them: values
// in the other quote and bare values come to stand in one kind of quote.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/cleanup_tag_table.h"
#include "tools/cleanup_watch.h"

namespace dravik {

// In the start tags whose name is in the table: values in double quotes go into apostrophes, bare
// values get apostrophes around them; a value that holds an apostrophe stays as it is. Answers
// where the caret ends (after the last replacement).
std::optional<std::size_t> quote_with_singleq_tag_attributes(std::string& text, const cleanup_tag_table& table,
                                                             cleanup_watch* watch = nullptr);
// The same with double quotes.
std::optional<std::size_t> quote_with_doubleq_tag_attributes(std::string& text, const cleanup_tag_table& table,
                                                             cleanup_watch* watch = nullptr);

}  // namespace dravik

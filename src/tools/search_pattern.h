// Turning a query of the find dialog into the regular expression that searches the documents for it.
#pragma once

#include <string>
#include <string_view>

#include "platform/editor.h"
#include "platform/regexp.h"

namespace dravik {

// How a query is taken.
struct query_options {
    bool match_case = false;
    bool whole_word = false;
    bool regular_expression = false;
};

// The query with every character that means something to a regular expression made literal:
// backslashes doubled first, then . $ ( ) * + [ ] ? ^ { } | each behind a backslash.
std::string escape_search_pattern(std::string_view query);

// The pattern that finds the query: escaped unless it is a regular expression, and for whole
// words framed by one non-word character on each side, which a match then takes up.
std::string search_pattern(std::string_view query, const query_options& options);

// The expression over a document: one line per CR LF, "^" and "$" at every line, letter case
// ignored unless asked for, every match (`global`) or the first.
regexp search_regexp(std::string_view query, const query_options& options, bool global);

// The part of a match found in `text` that belongs to the query: for whole words, the match
// without the framing character at each end.
text_range query_part(std::string_view text, text_range match, bool whole_word);

}  // namespace dravik

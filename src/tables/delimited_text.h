// Delimited text read as it is written down by spreadsheets and databases: one row per line, a
// field in double quotes keeps the delimiters and line breaks it holds, and "" inside it is one
// quote. The same rules hold for every delimiter, of any length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

using delimited_row = std::vector<std::string>;

// The rows of `text` cut at `delimiter`. CR LF, a lone LF and a lone CR each end a row outside
// quotes; a line end at the very end of the text starts no further row, and an empty text has
// no rows. A field that opens with a quote runs to the quote that closes it (an unclosed one to
// the end of the text), and whatever follows that quote up to the next delimiter is kept after
// it, so no byte of the file is lost. An empty delimiter cuts nothing: every line is one field;
// a delimiter holding a quote leaves quotes as plain characters.
std::vector<delimited_row> read_delimited_rows(std::string_view text, std::string_view delimiter);

}  // namespace dravik

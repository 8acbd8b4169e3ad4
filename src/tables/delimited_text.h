// Delimited text read as it is written down by spreadsheets and databases: one row per line, a
// field in double quotes keeps the delimiters and line breaks it holds, and "" inside it is one
// quote. The same rules hold for every delimiter, of any length.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

using delimited_row = std::vector<std::string>;

// What a reading found besides its rows.
struct delimited_reading {
    // The line (from 1) where a quote opens that never closes; 0 when every quote closes. The
    // row that holds it and everything after it are not read.
    std::size_t unclosed_quote_line = 0;
};

// Hands each row of `text`, cut at `delimiter`, to `row` as views that live until it returns;
// `row` answers false to stop the reading there. CR LF, a lone LF and a lone CR each end a row
// outside quotes; a line end at the very end of the text starts no further row, and an empty text
// has no rows. A field that opens with a quote runs to the quote that closes it, and whatever
// follows that quote up to the next delimiter is kept after it, so no byte of the file is lost.
// An empty delimiter cuts nothing: every line is one field; a delimiter holding a quote leaves
// quotes as plain characters. Nothing is copied for a field that needs no unquoting.
delimited_reading for_each_delimited_row(std::string_view text, std::string_view delimiter,
                                         const std::function<bool(std::span<const std::string_view>)>& row);

// The same rows collected.
std::vector<delimited_row> read_delimited_rows(std::string_view text, std::string_view delimiter);

// The message for a quote opened on `line` that never closes.
std::string unclosed_quote_message(std::size_t line);

}  // namespace dravik

// Indenting and outdenting the caret line by one tab at its start.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dravik {

// Where the line that holds `caret` starts: just after the last CR LF that ends at or before the
// caret, or 0 on the first line.
std::size_t caret_line_start(std::string_view text, std::size_t caret);

// What an indentation command does to the text: the tab it puts in or takes out, and where the
// caret goes afterwards.
struct indent_step {
    std::size_t line_start = 0;  // where the tab goes in or comes out
    std::size_t caret = 0;
    bool operator==(const indent_step&) const = default;
};

// A tab goes in at the start of the caret line; the caret stays before the same character.
indent_step indent_line(std::string_view text, std::size_t caret);
// The tab that starts the caret line comes out; the first line of the text and a line that does
// not start with a tab are left alone (nothing).
std::optional<indent_step> outdent_line(std::string_view text, std::size_t caret);

}  // namespace dravik

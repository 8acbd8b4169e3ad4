// Small writers the table styles share: an attribute from a user's field, and lines joined by CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dravik {

// Appends ` name="value"` with the value escaped.
void append_attribute(std::string& markup, std::string_view name, std::string_view value);

// The lines with CR LF between them and none after the last.
std::string join_lines(std::initializer_list<std::string_view> lines);

// A table put in place of `text`'s bytes from `start` to `end`, standing on lines of its own: CR LF
// before it when text precedes it on its line, and after it when text follows it on its line.
std::string on_own_lines(std::string_view table, std::string_view text, std::size_t start, std::size_t end);

}  // namespace dravik

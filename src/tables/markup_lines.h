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

}  // namespace dravik

/*
 * Small helpers that put markup text together: escaped attributes, lines joined by CR LF, and a
 * table set on lines of its own.
 */
#include "tables/markup_lines.h"

#include "shared/attribute_escape.h"

namespace dravik {

// An empty value still writes name="", so callers that want no attribute test for that first.
void append_attribute(std::string& markup, std::string_view name, std::string_view value) {
    markup += ' ';
    markup += name;
    markup += "=\"";
    markup += escape_attribute_value(value);
    markup += '"';
}

std::string join_lines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) joined += "\r\n";
        joined += line;
        first = false;
    }
    return joined;
}

std::string on_own_lines(std::string_view table, std::string_view text, std::size_t start, std::size_t end) {
    const auto line_end = [](char c) { return c == '\r' || c == '\n'; };
    std::string placed;
    placed.reserve(table.size() + 4);
    // Looks at the character just before start: in "abcd" with start and end at 2, both breaks are
    // added; at the very beginning or end of the text none is needed.
    if (start > 0 && start <= text.size() && !line_end(text[start - 1])) placed += "\r\n";
    placed += table;
    if (end < text.size() && !line_end(text[end])) placed += "\r\n";
    return placed;
}

}  // namespace dravik

#include "editor/indentation.h"

#include <algorithm>

namespace dravik {

std::size_t caret_line_start(std::string_view text, std::size_t caret) {
    caret = std::min(caret, text.size());
    // A line break that ends at the caret counts, one that the caret splits does not.
    const std::size_t line_break = caret < 2 ? std::string_view::npos : text.rfind("\r\n", caret - 2);
    return line_break == std::string_view::npos ? 0 : line_break + 2;
}

indent_step indent_line(std::string_view text, std::size_t caret) {
    caret = std::min(caret, text.size());
    return {caret_line_start(text, caret), caret + 1};
}

std::optional<indent_step> outdent_line(std::string_view text, std::size_t caret) {
    caret = std::min(caret, text.size());
    const std::size_t start = caret_line_start(text, caret);
    if (start == 0 || start >= text.size() || text[start] != '\t') return std::nullopt;
    return indent_step{start, caret > start ? caret - 1 : start};
}

}  // namespace dravik

#include "editor/caret_status.h"

#include "platform/utf8.h"

namespace dravik {

std::string caret_status_text(const editor& e) {
    const std::size_t caret = e.selection().start;
    const std::size_t line = e.line_from_position(caret);
    const std::size_t start = e.line_start(line);
    const std::string_view before_caret = e.bytes_in({start, caret - start});
    const std::size_t column = utf8_count(before_caret, before_caret.size()) + 1;
    return " Ln:" + std::to_string(line + 1) + " Col:" + std::to_string(column);
}

}  // namespace dravik

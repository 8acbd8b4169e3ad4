#include "editor/caret_status.h"

namespace dravik {

std::string caret_status_text(const editor& e) {
    const std::size_t caret = e.selection().start;
    const std::size_t line = e.line_from_position(caret);
    const std::size_t column = e.characters_before(caret) + 1;
    return " Ln:" + std::to_string(line + 1) + " Col:" + std::to_string(column);
}

}  // namespace dravik

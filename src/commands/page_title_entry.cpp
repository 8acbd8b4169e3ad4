#include "commands/page_title_entry.h"

#include <string>

#include "editor/undo_commands.h"
#include "shared/element_content.h"
#include "shared/page_title.h"

namespace dravik {

void enter_page_title(open_documents& documents, std::string_view title) {
    if (!documents.shown_document()) return;
    editor& text = documents.text_editor();
    // A title as the box showed it stays as the page writes it ("&copy;" is not rewritten as "\xC2\xA9").
    if (decode_element_content(get_document_title(text.text())) == title) return;
    const std::string before(text.text());
    set_title_in_html(text, escape_element_content(title));
    push_change_since(documents, before, "Page Title");
}

std::string single_line_title(std::string_view typed) {
    std::string line;
    line.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
        line += typed[i] == '\r' || typed[i] == '\n' ? ' ' : typed[i];
    }
    return line;
}

}  // namespace dravik

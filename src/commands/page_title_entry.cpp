#include "commands/page_title_entry.h"

#include <string>

#include "editor/undo_stacks.h"
#include "shared/page_title.h"

namespace dravik {

void enter_page_title(open_documents& documents, std::string_view title) {
    clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    editor& text = documents.text_editor();
    const std::string before(text.text());
    set_title_in_html(text, title);
    if (text.text() == before) return;
    forget_edit_history(*shown);
    documents.refresh_undo_menu();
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

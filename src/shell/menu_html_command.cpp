/*
 * Wraps the editor's selection with a single replacement.
 */
#include "shell/menu_html_command.h"

namespace dravik {

void execute_menu_html_command(editor& target, const html_wrap& wrap) {
    const text_range selection = target.selection();
    const std::string wrapped = wrap.opening + target.selected_text() + wrap.closing;
    target.replace_selection(wrapped);
    // With "ab" selected at 10, "<b>" and "</b>" give 10 + 9 - 4 = 15.
    target.set_selection({selection.start + wrapped.size() - wrap.closing.size(), 0});
}

}  // namespace dravik

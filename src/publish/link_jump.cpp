/*
 * Shows the document a link was collected from, switching to its tab when a record already names
 * the file and otherwise opening it and setting the caret.
 */
#include "publish/link_jump.h"

#include <algorithm>

#include "publish/link_lists.h"

namespace dravik {

link_jump_result jump_to_link(open_documents& documents, document_files& files, const std::string& file,
                              std::int64_t position) {
    if (file == web_server_link_file) return link_jump_result::no_file;
    const std::vector<clscodewindow>& records = documents.code_window_col();
    // Going backwards makes the last of several matching records win. Paths must match character
    // for character.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->FILENAME != file) continue;
        documents.ebtab_TabClick(record->tab_index);
        documents.hooks().colorize_visible();
        return link_jump_result::switched;
    }
    // Counted before the opening, because success is judged by the list having changed size and
    // the shown document bearing this path.
    const std::size_t open_before = records.size();
    files.open_without_dialog(file);
    const clscodewindow* shown = documents.shown_document();
    if (documents.code_window_col().size() == open_before || !shown || shown->FILENAME != file)
        return link_jump_result::failed;
    // The 1-based position of the "<" is also the 0-based offset just after it; a negative one
    // becomes 0.
    documents.text_editor().set_selection({static_cast<std::size_t>(std::max<std::int64_t>(position, 0)), 0});
    documents.hooks().colorize_visible();
    return link_jump_result::opened;
}

}  // namespace dravik

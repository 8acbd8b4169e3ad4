// The Edit menu's Bookmarks submenu on the shown document, and the hook that keeps its
// "#1" to "#10" items in step with whichever document is shown.
#pragma once

#include <cstdint>

#include "editor/bookmarks.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shell/command_registry.h"

namespace dravik {

class bookmark_commands {
public:
    bookmark_commands(open_documents& documents, prompts& ui) : documents_(documents), ui_(ui) {}

    // Never on the first line.
    void mnuaddbook_Click();
    void mnurembook_Click();
    void mnuremallbook_click();
    // The nearest bookmark after or before the caret's line; nothing past the last or first one.
    void mnunextbook_Click();
    void mnuprevbook_Click();
    // Item "#k": the bookmark at position k, when the list is that long.
    void go_to_bookmark(std::int64_t position);
    // Asks for a position; says so when the list is shorter.
    void mnubookgomore_Click();
    // The items "#1" to "#10" for the shown document.
    void fix_bookmarks_menu();

    // The submenu's commands by name, and the documents' `fix_bookmarks_menu` hook.
    void register_in(command_registry& commands);

private:
    editor& shown() { return documents_.text_editor(); }
    bookmark_list* list();
    // 1-based.
    std::int32_t caret_line();
    // Puts the caret at the start of 1-based `line`, when the text has it; repaints the gutter.
    void go_to_line(std::int32_t line);

    open_documents& documents_;
    prompts& ui_;
};

}  // namespace dravik

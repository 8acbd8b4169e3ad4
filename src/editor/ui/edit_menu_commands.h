// The Edit and Format menus' commands on the shown document, put together for the main window:
// the clipboard and the private clipboard with its dialog, indentation and case changes, the
// search commands and the bookmarks, with the comment dialog that the bookmarks own.
#pragma once

#include <cstdint>
#include <functional>

#include "editor/bookmark_comments.h"
#include "editor/bookmark_commands.h"
#include "editor/clipboard_commands.h"
#include "editor/format_commands.h"
#include "editor/search_commands.h"
#include "editor/ui/frm_clipboard.h"
#include "platform/ui/qt_clipboard.h"
#include "shared/hand_over_values.h"

namespace dravik {

struct edit_menu_services {
    QWidget* owner;  // the main window, which owns the dialogs
    open_documents& documents;
    dravik::prompts& prompts;
    std::function<dialog_look()> look;  // the dialog look as the preferences give it now
    std::function<void()> focus_editor;
    find_dialog_source find_dialog;
};

class edit_menu_commands {
public:
    // Registers every command in `commands` and takes over the documents' bookmark-menu hook.
    edit_menu_commands(edit_menu_services services, command_registry& commands);
    edit_menu_commands(const edit_menu_commands&) = delete;
    edit_menu_commands& operator=(const edit_menu_commands&) = delete;

    // The comment prompt: `last_inserted_text` of `hand_over` gets the typed text after OK, ""
    // after Cancel, and keeps its value when the dialog is closed by its close box.
    void comment_prompt(hand_over_values& hand_over);
    // The comment filed under a bookmark key, edited in a dialog the call does not wait for.
    void show_bookmark_comment(std::int16_t key, hand_over_values& hand_over);

private:
    edit_menu_services services_;
    qt_clipboard clipboard_;
    private_clipboard private_clipboard_;
    private_clipboard_window private_clipboard_window_;
    clipboard_commands clipboard_commands_;
    format_commands format_commands_;
    bookmark_commands bookmark_commands_;
    bookmark_comment_state bookmark_comments_;
};

}  // namespace dravik

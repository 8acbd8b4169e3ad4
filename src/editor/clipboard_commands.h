// The Edit menu's clipboard commands on the shown document: Copy, Paste, Cut and Clear through
// the desktop's clipboard, Select All, the private clipboard, and three older clipboard commands
// that no menu offers.
#pragma once

#include "editor/open_documents.h"
#include "editor/private_clipboard.h"
#include "platform/system_clipboard.h"
#include "shell/command_registry.h"

namespace dravik {

struct clipboard_services {
    open_documents& documents;
    system_clipboard& clipboard;
    private_clipboard& saved_slots;
    private_clipboard_dialog& slot_dialog;
};

class clipboard_commands {
public:
    explicit clipboard_commands(clipboard_services services) : s_(std::move(services)) {}

    void mnueditcopy_Click();
    void mnueditcut_Click();
    void mnueditclear_Click();
    // Pasted line ends become CR LF, as the editor holds them; only the pasted bytes are coloured.
    void mnueditpaste_Click();
    // From the start of the text to its end.
    void mnuselall_Click();
    void mnueditcopyprivate_Click();
    // After Cancel or the close box nothing changes and nothing is recorded.
    void mnueditpasteprivate_Click();

    // Copy that empties the clipboard first and records a step that changes nothing.
    void mnucopy_Click();
    // Cut that empties the clipboard first.
    void mnucut_Click();
    // Paste that leaves the pasted text's colours alone.
    void mnupaste_Click();

    // The commands by their names, the menu's ones and "mnucopy_click", "mnucut_click" and
    // "mnupaste_click".
    void register_in(command_registry& commands);

private:
    editor& shown() { return s_.documents.text_editor(); }
    void copy_selection(bool empty_first);
    void cut_selection(bool empty_first);
    // Replaces the selection by the clipboard's text; answers where the pasted text begins and
    // what it is.
    std::pair<std::size_t, std::string> paste_clipboard();

    clipboard_services s_;
};

}  // namespace dravik

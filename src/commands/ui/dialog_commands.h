// The commands that open an insert dialog, a form-element dialog, a wizard or a tool window by its
// name, from one table: the macro snapshot, the dialog shown as its row says, the macro step, and
// one undo record built from the text before the dialog and after the command.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "shell/command_registry.h"

namespace dravik {

// Where a command departs from the common sequence.
enum class dialog_variant {
    inserts,            // the dialog puts its markup into the page itself
    modeless_insert,    // the same from a modeless wait: recorded only when it answered
    frameset,           // the same, at the frameset position, which the macro snapshot names
    head_insert,        // the same, possibly away from the caret; the editor is focused after
    quick_colour,       // the command puts the answer in, uncoloured, focuses the editor, macro step last
    special_character,  // the command puts the answer in, uncoloured; the caret ends after it
    answer_coloured,    // the command puts the answer in and colours it
    option_list,        // no macro snapshot or step, `last_inserted_text` left alone
    dropdown_menu,      // the document must have been saved; the wizard records its own steps
    tool,               // a window that works by itself: no document needed, nothing recorded
};

struct dialog_command {
    const char* name;            // the registered command
    const char* caption;         // of the undo record and the macro step
    const char* dialog;          // the dialog's system name
    const char* dialog_caption;  // what "not available yet" names
    dialog_showing showing;
    dialog_variant variant = dialog_variant::inserts;
    dialog_parameters parameters = {};
};

// Every row, in menu order.
std::span<const dialog_command> dialog_command_table();

struct dialog_command_services {
    open_documents& documents;
    hand_over_values& hand_over;
    dialog_interface& dialogs;
    dravik::prompts& prompts;
    std::function<void()> focus_editor;  // the main window in front, the editor shown and focused
};

class dialog_commands {
public:
    // Registers every row of the table.
    dialog_commands(dialog_command_services services, command_registry& commands);
    dialog_commands(const dialog_commands&) = delete;
    dialog_commands& operator=(const dialog_commands&) = delete;

    void run(const dialog_command& row);

private:
    // The answer of a dialog that only hands it over, in place of the selection.
    void put_answer(const dialog_command& row);
    // Drop-down menu: asks to save a never-saved document; true when it has a file now.
    bool saved_once();

    dialog_command_services services_;
};

// The drop-down menu's save question.
inline constexpr const char* save_first_text = "You must save the document first . Do you want to save it now ?";
inline constexpr const char* save_first_title = "Save Document ?";

}  // namespace dravik

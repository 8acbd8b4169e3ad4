// The Format menu's commands on the shown document: Indent and Outdent of the caret line and the
// case changes of the selection, with two older case commands that no menu offers.
#pragma once

#include <string>

#include <functional>
#include "editor/open_documents.h"
#include "shell/command_registry.h"

namespace dravik {

class format_commands {
public:
    // `focus_editor` gives the code editor the keyboard focus.
    format_commands(open_documents& documents, std::function<void()> focus_editor)
        : documents_(documents), focus_editor_(std::move(focus_editor)) {}

    void mnueditindent_Click();
    // Leaves the first line and a line that does not start with a tab alone, recording nothing.
    void mnueditoutdent_Click();
    void mnuchangecase_uppercase_click();
    void mnuchangecase_lowercase_click();
    void mnuchangecase_propercase_click();
    void mnuchica_sentence_click();
    // Each character keeps its look; the toggled text stays selected.
    void mnuchica_toggle_click();
    void mnuchica_upper_click();
    // Without a selection, the word around the caret: the characters on both sides of the one
    // before the caret, up to a blank, "<" or ">".
    void mnuchica_lower_click();

    // "mnuindent_click", "mnuoutdent_click", the Change Case items' commands and
    // "mnuchica_upper_click" and "mnuchica_lower_click".
    void register_in(command_registry& commands);

private:
    editor& shown() { return documents_.text_editor(); }
    // Replaces the selection by its conversion, which takes the look of the selection's first
    // character; the caret ends after it.
    void convert_selection(std::string (*convert)(std::string_view), const std::string& caption);

    open_documents& documents_;
    std::function<void()> focus_editor_;
};

}  // namespace dravik

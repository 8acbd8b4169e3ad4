// Edit > Go to Line: asks for a line number and puts the caret at the start of that line.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/editor.h"
#include "platform/prompts.h"
#include "shell/command_registry.h"

namespace dravik {

inline constexpr const char* go_to_line_title = "Go to line with number";
inline constexpr const char* go_to_line_not_a_number = "Please input a line number";

// The number an answer spells: decimal with an optional sign, fraction and exponent, spaces
// around it allowed; nothing for any other text. A number a double cannot hold is infinite.
std::optional<double> line_number_answer(std::string_view answer);

struct go_to_line_hooks {
    // Shows the main window and the editor and gives the editor the focus.
    std::function<void()> show_editor = [] {};
    std::function<void()> drawnumbers = [] {};
};

// Asks with "Enter Line number: ( 1 - <count> )". A line past the last leaves the caret where it
// is; 0 and below go to the start of the caret's own line. An answer that is no number is told
// and changes nothing; one whose line is outside the 32-bit range throws std::out_of_range, for
// the menu dispatcher to report.
void mnugo_to_linenumber_Click(editor& shown, dravik::prompts& prompts, const go_to_line_hooks& hooks);

// "mnugo_to_linenumber_click".
void register_go_to_line_command(command_registry& commands, editor& shown, dravik::prompts& prompts,
                                 go_to_line_hooks hooks);

}  // namespace dravik

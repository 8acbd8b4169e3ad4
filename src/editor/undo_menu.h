// The Edit menu's Undo submenu and Redo item, which name the shown document's steps.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/code_window.h"

namespace dravik {

class menu_bar_model;

// The Undo submenu lists this many of the newest steps.
inline constexpr std::size_t undo_menu_entries = 8;

// A step's caption as a menu shows it: a typed control character by its key's name (CR LF, CR
// or LF "Enter", Tab "Tab", DEL "Delete", any other "Ctrl+" and its letter), so no caption shows
// a box. The step itself keeps its bytes.
std::string caption_without_controls(std::string_view caption);

// What the Undo submenu and the Redo item show for a document: "Before <caption>" for the
// newest eight steps (entry 0 the newest), "Redo <caption>" for the newest undone step; an
// absent entry is hidden.
struct undo_menu_state {
    std::array<std::optional<std::string>, undo_menu_entries> undo;
    std::optional<std::string> redo;
    bool operator==(const undo_menu_state&) const = default;
};
undo_menu_state undo_menu_for(const clscodewindow& document);

// Shows the state of the shown document on the first menu bar's items "mnuundo1" to
// "mnuundo8" and "mnuredo"; the submenu "8mnuundo" is enabled while it lists a step. With no
// document shown the items stay as they are.
void refresh_undo_menu(menu_bar_model& first_bar, const clscodewindow* shown);

}  // namespace dravik

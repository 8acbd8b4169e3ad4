// Menu shortcuts from the shortcut file configuration/Menu1.xml, found by the items' captions.
#pragma once

#include <string>

#include "shell/menu_bars.h"

namespace dravik {

inline constexpr const char* shortcut_file_name = "configuration/Menu1.xml";
inline constexpr const char* factory_shortcut_file_name = "configuration/defaults/Menu1.xml";

// Gives every item of the three main bars the shortcut of the first entry in the file whose
// parent is not empty and whose caption equals the item's caption exactly. The key code and the
// mask are taken each on its own; a missing or unreadable value, entry or file changes nothing,
// and so does a caption that holds a double quote.
void apply_menu_shortcuts(menu_bars& bars, const std::string& program_folder);

// The shortcut file for the bars as they stand: an entry for each top-level menu (parent "")
// and for each captioned item (parent the caption of the menu that holds it), with its shortcut;
// laid out as a save of the options dialog writes it back, so an unchanged file stays the same.
std::string shortcut_file_text(menu_bars& bars);

}  // namespace dravik

// Icons for the menus' image keys.
#pragma once

#include <QIcon>

#include <string>

namespace dravik {

// The desktop theme's icon for a standard action, with our own drawing from the program
// folder's icons/ as the fallback and for every other key; found when the icon is first drawn or
// asked about.
QIcon menu_icon(const std::string& program_folder, const std::string& image);

}  // namespace dravik

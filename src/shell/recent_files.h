// The list of the seven most recently closed files. The captions of the File > Recent Files items
// are the list itself; the settings store keeps it between runs.
#pragma once

#include <string>

namespace dravik {

class menu_bar_model;
class settings_store;

inline constexpr int recent_file_count = 7;

// "mnurecf" followed by n, for n = 1 to 7.
std::string recent_file_key(int n);

// The menu operations address the items "mnurecf1".."mnurecf7" of the first menu bar.

// Reads "Recent Files1".."Recent Files7" of "Startup" into the items' captions.
void load_recent_files(const settings_store& settings, menu_bar_model& menu);

// Shows the items that have a caption and hides the others.
void refresh_recent_files_menu(menu_bar_model& menu);

// Puts `path` at the top: a path already among the first six moves up, any other pushes the
// seventh out. Paths compare exactly, letter case included.
void add_recent_file(menu_bar_model& menu, const std::string& path);

// Writes all seven captions back, empty ones included.
void save_recent_files(const menu_bar_model& menu, settings_store& settings);

}  // namespace dravik

// The secondary external browsers of File > External Preview, read from the settings store.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

class menu_bar_model;
class settings_store;

inline constexpr int secondary_browser_count = 5;

// Program paths of the secondary browsers: slot n belongs to the item "mnuextsec" followed by n
// (1 to 5); slots 0 and 6 are not filled here.
using external_browser_table = std::array<std::string, 7>;

struct browser_entry {
    std::string name;        // the menu caption: the whole name's first word
    std::string whole_name;  // as typed, blanks and all
    std::string path;        // the browser's program
};

// Reads an entry stored as: name, two blanks, "(Default)" or "(Secondary)", two blanks, "(",
// path, ")". The whole name is the text before the first such mark (it may be empty), the menu
// caption its text before the first blank; the path runs from that "(" to the last ")", so a
// path holding brackets is kept whole. Any other text is no entry.
std::optional<browser_entry> parse_browser_entry(std::string_view value);

// Hides "mnuextsec1".."mnuextsec5", then gives item n and slot n the entry "External_Br_" + n of
// "Startup", stopping at the first empty entry. An entry not in the stored form leaves its item
// hidden and its slot as it was.
void load_external_browsers(const settings_store& settings, menu_bar_model& menu,
                            external_browser_table& external_browser_paths);

}  // namespace dravik

/*
 * Keeps the menu's font lists in the settings store as a count and numbered keys starting at 1.
 * Reading and deleting share stored_count, so both cover the same keys.
 */
#include "options/menu_font_lists.h"

#include <algorithm>

#include "shell/font_lists.h"
#include "shell/whole_number.h"

namespace dravik {

namespace {

constexpr const char* section = "Startup";

int stored_count(const settings_store& settings) {
    const int count = whole_number<int>(settings.get(section, "Fontcount")).value_or(0);
    // A stored 40 becomes 12 and -3 becomes 0, so a bad count cannot drive the loops over the
    // keys.
    return std::clamp(count, 0, font_list_items);
}

std::string font_key(int n) { return "Font" + std::to_string(n); }

}  // namespace

std::vector<std::string> read_font_lists(const settings_store& settings) {
    std::vector<std::string> lists;
    for (int n = 1; n <= stored_count(settings); ++n)
        if (std::string list = settings.get(section, font_key(n)); !list.empty()) lists.push_back(std::move(list));
    return lists;
}

void write_font_lists(settings_store& settings, const std::vector<std::string>& lists) {
    // Must run while the old count is still stored: going from three lists to two, it is what
    // removes "Font3".
    for (int n = stored_count(settings); n >= 1; --n) settings.remove(section, font_key(n));
    settings.set(section, "Fontcount", std::to_string(lists.size()));
    for (std::size_t i = 0; i < lists.size(); ++i) settings.set(section, font_key(static_cast<int>(i) + 1), lists[i]);
}

std::string font_list_with(std::string_view box, std::string_view font) {
    return box.empty() ? std::string(font) : std::string(box) + "," + std::string(font);
}

}  // namespace dravik

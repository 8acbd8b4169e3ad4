/*
 * Keeps the recent files list in the menu captions themselves, with no second copy. Loading has to
 * come before saving, because a save overwrites all stored entries with the captions as they
 * stand.
 */
#include "shell/recent_files.h"

#include "platform/menu_bar_model.h"
#include "platform/settings_store.h"

namespace dravik {

std::string recent_file_key(int n) { return "mnurecf" + std::to_string(n); }

namespace {
const std::string startup_section = "Startup";

std::string setting_key(int n) { return "Recent Files" + std::to_string(n); }

const std::string& caption_of(const menu_bar_model& menu, int n) {
    return menu.at(menu.position_of(recent_file_key(n))).caption;
}
}  // namespace

void load_recent_files(const settings_store& settings, menu_bar_model& menu) {
    for (int n = 1; n <= recent_file_count; ++n) {
        std::string path = settings.get(startup_section, setting_key(n));
        // An empty setting leaves the item's present caption alone.
        if (!path.empty()) menu.set_caption(recent_file_key(n), path);
    }
    refresh_recent_files_menu(menu);
}

void refresh_recent_files_menu(menu_bar_model& menu) {
    for (int n = 1; n <= recent_file_count; ++n)
        menu.set_visible(recent_file_key(n), !caption_of(menu, n).empty());
}

void add_recent_file(menu_bar_model& menu, const std::string& path) {
    // Slot 7 is the default, so a path found there and an unknown path are treated alike: the
    // seventh caption is overwritten.
    int p = recent_file_count;
    for (int n = 1; n < recent_file_count; ++n) {
        if (caption_of(menu, n) == path) {
            p = n;
            break;
        }
    }
    // Runs from the bottom up so each caption is copied before it is overwritten. With A, B, C, D
    // and path C, p is 3 and the result is C, A, B, D.
    for (int k = p - 1; k >= 1; --k) menu.set_caption(recent_file_key(k + 1), caption_of(menu, k));
    menu.set_caption(recent_file_key(1), path);
    refresh_recent_files_menu(menu);
}

void save_recent_files(const menu_bar_model& menu, settings_store& settings) {
    for (int n = 1; n <= recent_file_count; ++n)
        settings.set(startup_section, setting_key(n), caption_of(menu, n));
}

}  // namespace dravik

#include "shell/recent_files.h"

#include "platform/settings_store.h"
#include "shell/menu_item_access.h"

namespace dravik {

namespace {
const std::string startup_section = "Startup";

std::string setting_key(int n) { return "Recent Files" + std::to_string(n); }
}  // namespace

std::string recent_file_key(int n) { return "mnurecf" + std::to_string(n); }

void load_recent_files(const settings_store& settings, menu_item_access& menu) {
    for (int n = 1; n <= recent_file_count; ++n) {
        std::string path = settings.get(startup_section, setting_key(n));
        if (!path.empty()) menu.set_caption(recent_file_key(n), path);
    }
    refresh_recent_files_menu(menu);
}

void refresh_recent_files_menu(menu_item_access& menu) {
    for (int n = 1; n <= recent_file_count; ++n)
        menu.set_visible(recent_file_key(n), !menu.caption(recent_file_key(n)).empty());
}

void add_recent_file(menu_item_access& menu, const std::string& path) {
    int p = recent_file_count;
    for (int n = 1; n < recent_file_count; ++n) {
        if (menu.caption(recent_file_key(n)) == path) {
            p = n;
            break;
        }
    }
    for (int k = p - 1; k >= 1; --k) menu.set_caption(recent_file_key(k + 1), menu.caption(recent_file_key(k)));
    menu.set_caption(recent_file_key(1), path);
    refresh_recent_files_menu(menu);
}

void save_recent_files(const menu_item_access& menu, settings_store& settings) {
    for (int n = 1; n <= recent_file_count; ++n)
        settings.set(startup_section, setting_key(n), menu.caption(recent_file_key(n)));
}

}  // namespace dravik

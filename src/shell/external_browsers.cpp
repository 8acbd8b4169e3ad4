/*
 * Fills the external browser menu items and the table of their paths from numbered settings. Each
 * setting is one text holding name, role and path, which parse_browser_entry splits.
 */
#include "shell/external_browsers.h"

#include "platform/settings_store.h"
#include "platform/menu_bar_model.h"

namespace dravik {

std::optional<browser_entry> parse_browser_entry(std::string_view value) {
    size_t name_end = std::string_view::npos;
    size_t path_start = std::string_view::npos;
    for (std::string_view role : {"  (Default)  (", "  (Secondary)  ("}) {
        size_t at = value.find(role);
        // The earlier of the two role markers ends the name. "Foo Bar  (Default)  (/bin/foo)"
        // gives name_end 7 and path_start 21.
        if (at == std::string_view::npos || at >= name_end) continue;
        name_end = at;
        path_start = at + role.size();
    }
    if (path_start == std::string_view::npos) return std::nullopt;
    // The last parenthesis closes the path, so the path may contain others. If the closing one is
    // absent, the search finds the role's own, before path_start, and the entry is refused.
    size_t path_end = value.rfind(')');
    if (path_end == std::string_view::npos || path_end < path_start) return std::nullopt;
    const std::string_view whole_name = value.substr(0, name_end);
    return browser_entry{std::string(whole_name.substr(0, whole_name.find(' '))), std::string(whole_name),
                         std::string(value.substr(path_start, path_end - path_start))};
}

void load_external_browsers(const settings_store& settings, menu_bar_model& menu,
                            external_browser_table& external_browser_paths) {
    const auto item_key = [](int n) { return "mnuextsec" + std::to_string(n); };
    // Hiding all items first leaves those without a usable setting hidden.
    for (int n = 1; n <= secondary_browser_count; ++n) menu.set_visible(item_key(n), false);
    for (int n = 1; n <= secondary_browser_count; ++n) {
        std::string value = settings.get("Startup", "External_Br_" + std::to_string(n));
        // An empty setting ends the list, while a malformed one is only skipped.
        if (value.empty()) break;
        std::optional<browser_entry> entry = parse_browser_entry(value);
        if (!entry) continue;
        menu.set_caption(item_key(n), entry->name);
        menu.set_visible(item_key(n), true);
        external_browser_paths[static_cast<size_t>(n)] = entry->path;
    }
}

}  // namespace dravik

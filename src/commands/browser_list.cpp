/*
 * Treats each list line as both the text shown and the value stored, so whether an entry is the
 * default is read from its text every time and kept in no separate flag. Reading puts the
 * default's value first and drops empty ones. Adding and updating check the limits before they
 * touch the list, so a refusal leaves it unchanged. Writing sorts the entries back into their keys
 * by the same mark.
 */
#include "commands/browser_list.h"

#include <algorithm>

#include "platform/settings_store.h"
#include "shell/external_browsers.h"

namespace dravik {

namespace {

constexpr const char* section = "Startup";
constexpr const char* default_key = "External_Br_Default";

std::string numbered_key(std::size_t n) { return "External_Br_" + std::to_string(n); }

const browser_list_refusal too_many{"Error. Maximum number of External Browsers is 6", message_icon::warning};
const browser_list_refusal second_default{"Error. You must specify only one Default Browser", message_icon::error};
// A sixth secondary entry would be stored where nothing reads it.
const browser_list_refusal too_many_secondary{"Error. Maximum number of Secondary Browsers is 5",
                                              message_icon::warning};

// The refusal the list would earn with `entry` in place of the entry at `replaced` (none: added).
std::optional<browser_list_refusal> refusal(const std::vector<std::string>& list, std::optional<std::size_t> replaced,
                                            std::string_view entry) {
    std::size_t defaults = 0;
    std::size_t secondary = 0;
    for (std::size_t n = 0; n < list.size(); ++n) {
        // An empty `replaced` equals no index, so an added entry is weighed against the whole
        // list. On an update the old entry is left out, which lets the only default be rewritten
        // as a default again.
        if (n == replaced) continue;
        ++(is_default_entry(list[n]) ? defaults : secondary);
    }
    if (is_default_entry(entry) && defaults > 0) return second_default;
    // With five secondary entries and no default the list has 5 entries and passes the total limit
    // of 6, so only this check stops a sixth secondary one.
    if (!is_default_entry(entry) && secondary >= most_secondary_browsers) return too_many_secondary;
    return std::nullopt;
}

}  // namespace

std::string browser_entry_text(std::string_view name, bool is_default, std::string_view path) {
    std::string entry(name);
    // For "Foo", not default, with "/opt/foo" the entry is "Foo  (Secondary)  (/opt/foo)". The
    // mark must keep the spelling is_default_entry looks for.
    entry += is_default ? "  (Default)  (" : "  (Secondary)  (";
    entry += path;
    entry += ')';
    return entry;
}

bool is_default_entry(std::string_view entry) { return entry.find("(Default)") != std::string_view::npos; }

browser_fields fields_of_entry(std::string_view entry) {
    if (const std::optional<browser_entry> parsed = parse_browser_entry(entry))
        return {parsed->whole_name, parsed->path, is_default_entry(entry)};
    // Without a blank, find gives npos and the whole entry becomes the name.
    browser_fields fields{std::string(entry.substr(0, entry.find(' '))), "", is_default_entry(entry)};
    const std::size_t close = entry.rfind(')');
    // A ")" at position 0 has nothing before it, and close - 1 would wrap round to a search of the
    // whole entry. In "Foo (/opt/foo)" close is 13 and open is 4, so the path is the 8 characters
    // from 5.
    const std::size_t open = close == std::string_view::npos || close == 0 ? std::string_view::npos
                                                                            : entry.rfind('(', close - 1);
    if (open != std::string_view::npos) fields.path = entry.substr(open + 1, close - open - 1);
    return fields;
}

std::vector<std::string> read_browser_list(const settings_store& settings) {
    std::vector<std::string> list;
    for (std::size_t n = 0; n <= most_secondary_browsers; ++n) {
        std::string value = settings.get(section, n == 0 ? default_key : numbered_key(n));
        if (!value.empty()) list.push_back(std::move(value));
    }
    return list;
}

std::optional<browser_list_refusal> add_browser_entry(std::vector<std::string>& list, std::string entry) {
    if (list.size() >= most_external_browsers) return too_many;
    if (std::optional<browser_list_refusal> refused = refusal(list, std::nullopt, entry)) return refused;
    list.push_back(std::move(entry));
    return std::nullopt;
}

std::optional<browser_list_refusal> update_browser_entry(std::vector<std::string>& list,
                                                         std::optional<std::size_t> selected, std::string entry) {
    if (list.empty()) return std::nullopt;
    // A selection past the end counts as none and falls back to the first entry.
    const std::size_t target = selected && *selected < list.size() ? *selected : 0;
    if (std::optional<browser_list_refusal> refused = refusal(list, target, entry)) return refused;
    list[target] = std::move(entry);
    return std::nullopt;
}

void write_browser_list(settings_store& settings, const std::vector<std::string>& list) {
    settings.set(section, default_key, "");
    // Clearing comes first because a list shorter than the stored one would otherwise leave old
    // entries behind in the higher numbers.
    for (std::size_t n = 1; n <= most_secondary_browsers; ++n) settings.set(section, numbered_key(n), "");
    std::size_t n = 0;
    // The counter moves only for secondary entries: secondary A, default B, secondary C go to
    // number 1, the default key and number 2.
    for (const std::string& entry : list) settings.set(section, is_default_entry(entry) ? default_key : numbered_key(++n), entry);
}

}  // namespace dravik

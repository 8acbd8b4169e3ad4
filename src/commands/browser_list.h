// The external-browser list as its options page edits it: entries read from the settings store,
// the rules that refuse an entry, and the list written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

class settings_store;

inline constexpr std::size_t most_external_browsers = 6;
inline constexpr std::size_t most_secondary_browsers = 5;

// One line of the list, as the page shows and the store keeps it.
std::string browser_entry_text(std::string_view name, bool is_default, std::string_view path);
// An entry is the default one when it holds "(Default)" anywhere.
bool is_default_entry(std::string_view entry);

// What choosing an entry puts into the page's fields. An entry out of form gives the text before
// its first blank, the text between the last "(" and the last ")" after it, and its mark.
struct browser_fields {
    std::string name;
    std::string path;
    bool is_default = false;
    bool operator==(const browser_fields&) const = default;
};
browser_fields fields_of_entry(std::string_view entry);

// "External_Br_Default", then "External_Br_1" to "External_Br_5", each when not empty.
std::vector<std::string> read_browser_list(const settings_store& settings);

// Why an Add or an Update is refused.
struct browser_list_refusal {
    std::string message;
    message_icon icon;
};

// Appends the entry; refused with 6 entries, with a second default, or with a sixth secondary one.
std::optional<browser_list_refusal> add_browser_entry(std::vector<std::string>& list, std::string entry);
// Replaces the entry at `selected` (the first when none is selected); refused when it would make
// a second default or a sixth secondary entry. An empty list stays empty.
std::optional<browser_list_refusal> update_browser_entry(std::vector<std::string>& list,
                                                         std::optional<std::size_t> selected, std::string entry);

// Empties the six values, then writes the default entry to "External_Br_Default" and the others,
// in list order, to "External_Br_1" on.
void write_browser_list(settings_store& settings, const std::vector<std::string>& list);

}  // namespace dravik

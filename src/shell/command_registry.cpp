/*
 * Keeps commands in a map keyed by lower-case name; adding and finding both fold the name first,
 * so they meet on the same key.
 */
#include "shell/command_registry.h"

#include <algorithm>

namespace dravik {

namespace {
// Command names are ASCII; other bytes stay as they are.
std::string lower_case(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}
}  // namespace

void command_registry::add(std::string_view name, command run) {
    // emplace leaves an existing entry alone, so the first registration survives the throw.
    if (!commands_.emplace(lower_case(name), std::move(run)).second)
        throw std::logic_error("The command " + std::string(name) + " is registered twice.");
}

// The pointer leads into the map, whose nodes stay in place when later commands are added.
const command_registry::command* command_registry::find(std::string_view name) const {
    auto it = commands_.find(lower_case(name));
    return it == commands_.end() ? nullptr : &it->second;
}

void command_registry::run(std::string_view name) const {
    const command* found = find(name);
    if (!found) throw unknown_command("There is no command " + std::string(name) + ".");
    (*found)();
}

}  // namespace dravik

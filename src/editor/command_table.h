// Registering a command object's member functions by name, from one table.
#pragma once

#include <span>
#include <utility>

#include "shell/command_registry.h"

namespace dravik {

template <typename Owner>
using command_row = std::pair<const char*, void (Owner::*)()>;

// Registers each row's member of `owner`, which must outlive the registry's use of it.
template <typename Owner>
void register_commands(command_registry& commands, Owner& owner, std::span<const command_row<Owner>> rows) {
    for (const auto& [name, member] : rows) commands.add(name, [&owner, member] { (owner.*member)(); });
}

}  // namespace dravik

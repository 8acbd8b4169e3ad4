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
    // The member is captured by an initialiser: a structured binding cannot be captured before
    // clang 16, which the fuzz build uses.
    for (const command_row<Owner>& row : rows) commands.add(row.first, [&owner, member = row.second] { (owner.*member)(); });
}

}  // namespace dravik

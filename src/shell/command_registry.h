// Every command of the editor, registered once by its name: menus, toolbar, view tabs and
// tests all reach a command through here.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravik {

// A name that no command bears.
class unknown_command : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class command_registry {
public:
    using command = std::function<void()>;

    // Registers the command under its name, which is matched without regard to letter case
    // ("mnuOpen_Click" and "mnuopen_click" are one name). A name registered twice is an error.
    void add(std::string_view name, command run);
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The command of that name, or null.
    const command* find(std::string_view name) const;
    // Runs the command of that name; throws unknown_command when there is none.
    void run(std::string_view name) const;

private:
    std::map<std::string, command, std::less<>> commands_;  // by lower-case name
};

}  // namespace dravik

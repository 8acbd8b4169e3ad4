// A screen reader's listener for focus events on the accessibility bus, run as a program of its own
// (support/accessibility_listener.cpp): while one listens, the program's accessibility bridge holds
// every key back until the bus has answered, and the listener asks each focused control for its
// role and name, as a screen reader does.
#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>
#include <string>

namespace dravik::testing {

class focus_listener {
public:
    // Starts the listener on the accessibility bus of the session bus the environment names (see
    // accessibility_bus) and waits until it is registered; says why it could not in `unavailable`.
    focus_listener();
    ~focus_listener();
    focus_listener(const focus_listener&) = delete;
    focus_listener& operator=(const focus_listener&) = delete;

    const std::string& unavailable() const { return unavailable_; }

    // What it heard so far, a line per focus event: "menu item 'Insert'".
    QStringList heard();

private:
    std::string bring_up();

    std::unique_ptr<QProcess> process_;
    QStringList heard_;
    std::string unavailable_;
};

}  // namespace dravik::testing

// A session bus of the test program's own with the accessibility bus on it, as a desktop with a
// screen reader has them: on the X platform, Qt's accessibility bridge then turns on and the
// widgets send their accessibility events.
#pragma once

#include <QProcess>

#include <memory>
#include <string>

namespace dravik::testing {

class accessibility_bus {
public:
    // Starts both buses; call before the program's first widget, which makes the bridge look for
    // them. Says why it could not in `unavailable`.
    accessibility_bus();
    ~accessibility_bus();
    accessibility_bus(const accessibility_bus&) = delete;
    accessibility_bus& operator=(const accessibility_bus&) = delete;

    // Why the buses could not be had ("" once they are up).
    const std::string& unavailable() const { return unavailable_; }

private:
    std::string bring_up();

    std::unique_ptr<QProcess> session_;
    std::unique_ptr<QProcess> launcher_;
    std::string unavailable_;
};

}  // namespace dravik::testing

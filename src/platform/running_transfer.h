// A window whose network transfer may be running, as the main window sees it when it closes: it
// asks before a running transfer is stopped, and stops every one before the program ends.
#pragma once

#include <QObject>

namespace dravik {

class running_transfer {
public:
    virtual bool transfer_running() const = 0;
    // Stops the transfer; what it left half done (a part file, a scratch file on the server) is
    // removed before it ends.
    virtual void stop_transfer() = 0;

protected:
    ~running_transfer() = default;
};

// Whether a window under `top` (itself included) runs a transfer now.
inline bool any_transfer_running(const QObject& top) {
    for (const QObject* child : top.findChildren<QObject*>()) {
        if (const auto* transfer = dynamic_cast<const running_transfer*>(child); transfer && transfer->transfer_running())
            return true;
    }
    return false;
}

// Stops every transfer of the windows under `top`.
inline void stop_all_transfers(const QObject& top) {
    for (QObject* child : top.findChildren<QObject*>()) {
        if (auto* transfer = dynamic_cast<running_transfer*>(child)) transfer->stop_transfer();
    }
}

}  // namespace dravik

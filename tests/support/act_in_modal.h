// Lets a test work in a modal window that the code under test opens and waits on.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include "support/event_wait.h"

#include <functional>
#include <memory>

namespace dravik::testing {

// How long a modal window may take to come up (only a hang reaches the limit), and whether one
// the test leaves open is simply cancelled.
struct modal_wait {
    long long limit_ms = hang_limit.count();
    bool cancel_if_left_open = false;
};

// For a window whose load step waits for its browser before it shows.
inline constexpr modal_wait browser_window_wait{};

// Once a modal window of kind `shown` is up, sets `acted` and lets `act` work in it. Unless told
// to cancel it, `act` must close the window: one still open afterwards fails the test and is
// closed, as is a window of another kind, so the test goes on. No such window within the limit
// fails the test.
template <typename shown = QWidget>
void act_in_modal(std::function<void(shown&)> act, bool& acted, modal_wait wait = {}) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), &acted, wait, clock, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<shown*>(modal);
        if (!window || !window->isVisible()) {
            if (clock->elapsed() < wait.limit_ms) {
                QTimer::singleShot(10, *poll);
                return;
            }
            ADD_FAILURE() << "no modal window of the kind expected came up";
            if (modal) modal->close();
            *poll = nullptr;  // breaks the cycle of the poll holding itself
            return;
        }
        acted = true;
        act(*window);
        if (window->isVisible()) {
            if (!wait.cancel_if_left_open) ADD_FAILURE() << "the window is still open";
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
        *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
}

}  // namespace dravik::testing

// Lets a test work in a modal window that the code under test opens and waits on.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

namespace dravik::testing {

// Once a modal window of kind `shown` is up, sets `acted` and lets `act` work in it. `act` must
// close the window: one still open afterwards fails the test and is closed, as is a window of
// another kind, so the test goes on. No such window within ten seconds fails the test.
template <typename shown = QWidget>
void act_in_modal(std::function<void(shown&)> act, bool& acted) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), &acted, clock, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<shown*>(modal);
        if (!window || !window->isVisible()) {
            if (clock->elapsed() < 10000) {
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
            ADD_FAILURE() << "the window is still open";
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

// Drives a run of modal windows that open one after another (a wizard, a picker over a dialog):
// each step acts in the window of its name once that window is the active modal one. A step may
// open a further modal window; the next step then acts in it while the first still waits.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/event_wait.h"

namespace dravik::testing {

struct modal_step {
    std::string window;  // the object name of the window the step acts in
    std::function<void(QDialog&)> act;
};

// Starts at once and stops when destroyed. A step whose window does not come within the hang
// limit fails, and every modal window then open is closed so that the test goes on.
class modal_steps {
public:
    explicit modal_steps(std::vector<modal_step> steps) : state_(std::make_shared<state>()) {
        state_->steps = std::move(steps);
        state_->clock.start();
        poll(state_);
    }
    ~modal_steps() { state_->stopped = true; }
    modal_steps(const modal_steps&) = delete;
    modal_steps& operator=(const modal_steps&) = delete;

    // How many steps have acted so far.
    std::size_t acted() const { return state_->next; }

private:
    struct state {
        std::vector<modal_step> steps;
        std::size_t next = 0;
        QPointer<QWidget> acting;  // the window of the last step, until it closes
        QElapsedTimer clock;
        bool stopped = false;
    };

    static void poll(const std::shared_ptr<state>& s) {
        if (s->stopped || s->next == s->steps.size()) return;
        QTimer::singleShot(10, [s] { poll(s); });
        if (s->acting && !s->acting->isVisible()) s->acting = nullptr;
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const modal_step& step = s->steps[s->next];
        if (window && window->isVisible() && window != s->acting &&
            window->objectName() == QString::fromStdString(step.window)) {
            ++s->next;
            s->acting = window;
            s->clock.restart();
            step.act(*window);
            return;
        }
        if (s->clock.elapsed() < hang_limit.count()) return;
        ADD_FAILURE() << "no window " << step.window << " for step " << s->next;
        s->stopped = true;
        while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
    }

    std::shared_ptr<state> state_;
};

}  // namespace dravik::testing

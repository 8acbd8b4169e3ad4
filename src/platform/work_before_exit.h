// Work done when a library ends the program itself with exit(), behind the program's back: Qt does
// so when its connection to the display breaks (a display server that crashed, a remote session
// dropped, the end of a desktop session), the session library when its connection to the session
// manager does. Nothing in the program runs after that but what exit() calls.
#pragma once

#include <functional>

namespace dravik {

class work_before_exit {
public:
    // `work` runs once, when exit() is called on this thread while this object lives: only this
    // thread may safely read what it reads. The newest one runs; its end gives the turn back to the
    // one before it.
    explicit work_before_exit(std::function<void()> work);
    ~work_before_exit();
    work_before_exit(const work_before_exit&) = delete;
    work_before_exit& operator=(const work_before_exit&) = delete;

    // Called from exit() on this object's thread.
    void run();

private:
    std::function<void()> work_;
    work_before_exit* before_;
};

}  // namespace dravik

// Waiting for work done on another thread while the event loop goes on, so the window answers.
#pragma once

#include <chrono>
#include <functional>

namespace dravik {

// How long a program that quits waits for work it has asked to stop.
inline constexpr std::chrono::seconds quit_wait{5};

// Runs `work` on a thread of its own and handles events until it has ended. When the program
// quits meanwhile, `cancel` is called and the work is waited for at most quit_wait: work still
// running then ends the process at once (with a line on standard error), since what it uses is
// about to be freed. An exception `work` throws is thrown again here.
void run_while_answering(const std::function<void()>& work, const std::function<void()>& cancel);

}  // namespace dravik

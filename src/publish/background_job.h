// Waiting for work done on another thread while the event loop goes on, so the window answers.
#pragma once

#include <functional>

namespace dravik {

// Runs `work` on a thread of its own and handles events until it has ended. When the program
// quits meanwhile, `cancel` is called and the work is still waited for, so it must stop soon
// after. An exception `work` throws is thrown again here.
void run_while_answering(const std::function<void()>& work, const std::function<void()>& cancel);

}  // namespace dravik

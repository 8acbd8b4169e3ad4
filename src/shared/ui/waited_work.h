// Work a window waits for without freezing: it runs on a thread of its own while the window keeps
// painting and takes no key or click, and after half a second a modal progress bar with Cancel
// shows how far it is. The bar is gone when the wait returns, so nothing said next lies under it.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>

#include "platform/prompts.h"
#include "platform/text_readers.h"

class QWidget;

namespace dravik {

struct waited_work {
    std::function<void()> work;
    // Called on the window's thread when the user cancels; must make `work` return soon.
    std::function<void()> cancel;
    // How many of `total` units the work has got through; read on the window's thread.
    std::function<std::size_t()> done;
    std::size_t total = 0;
};

// Runs the work and returns once it has ended: true when it returned, cancelled or not. The bar's
// name is "work_wait". The work reads the texts `read` stands for in place: they are held for it
// meanwhile, so a timer, an activation or another program's change that the window's thread takes
// up while it waits changes none of them until the work has ended.
// A work that throws (memory that cannot be had, above all) ends there, never the program: `tell`
// says why and that nothing was changed, and the answer is false, on which the caller changes
// nothing, as after a Cancel.
[[nodiscard]] bool wait_for_work(QWidget* owner, const QString& label, const waited_work& work, text_readers& read,
                                 prompts& tell);

}  // namespace dravik

#include "platform/text_readers.h"

#include <utility>

namespace dravik {

void text_readers::after_reading(std::function<void()> change) {
    waiting_.push_back(std::move(change));
    if (!held()) make_waiting_changes();
}

void text_readers::let_go() {
    if (--holders_ == 0) make_waiting_changes();
}

void text_readers::make_waiting_changes() {
    // Called again from a change (one that queues another, or reads and lets go), it leaves the
    // rest to the run already going, which keeps them in order.
    if (making_) return;
    struct making {
        bool& flag;
        explicit making(bool& f) : flag(f) { flag = true; }
        ~making() { flag = false; }
    } on(making_);
    while (!held() && !waiting_.empty()) {
        std::function<void()> change = std::move(waiting_.front());
        waiting_.pop_front();
        change();
    }
}

}  // namespace dravik

// Calls on the file system that may never return: a network share whose server went away holds
// every call on it, and nothing but a kill ends the wait. Each runs on a thread of its own that
// nobody joins, so neither the window nor the program's end waits for it. The thread works only
// on what it was given, never on what the window's thread may change meanwhile.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace dravik {

// Answers handed to one object on its thread, for as long as it lives: a member of that object,
// so that its end stops every answer still to come.
class detached_answers {
public:
    explicit detached_answers(QObject& receiver) : link_(std::make_shared<link>(&receiver)) {}
    ~detached_answers() {
        const std::lock_guard lock(link_->mutex);
        link_->receiver = nullptr;
    }
    detached_answers(const detached_answers&) = delete;
    detached_answers& operator=(const detached_answers&) = delete;

    // Runs `work` on a thread of its own; `answered` gets what it returned (nothing when it
    // threw) on the receiver's thread whenever it returns, however late.
    template <typename result>
    void call(std::function<result()> work, std::function<void(std::optional<result>)> answered) {
        std::thread([link = link_, work = std::move(work), answered = std::move(answered)]() mutable {
            std::optional<result> value;
            try {
                value = work();
            } catch (...) {
            }
            // Held while the answer is posted, so the receiver cannot end in between.
            const std::lock_guard lock(link->mutex);
            if (!link->receiver) return;
            QMetaObject::invokeMethod(
                link->receiver,
                [link, answered = std::move(answered), value = std::move(value)]() mutable {
                    if (link->receiver) answered(std::move(value));
                },
                Qt::QueuedConnection);
        }).detach();
    }

private:
    struct link {
        explicit link(QObject* to) : receiver(to) {}
        std::mutex mutex;
        QObject* receiver;
    };
    std::shared_ptr<link> link_;
};

// Runs `work` on a thread of its own and waits for it at most `limit`: nothing when the limit
// passed first (or `work` threw). What a late `work` did is then handed to `undo` on its thread,
// since nobody takes it any more.
template <typename result>
std::optional<result> call_within(std::chrono::milliseconds limit, std::function<result()> work,
                                  std::function<void(result)> undo) {
    struct shared_state {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        bool given_up = false;
        std::optional<result> value;
    };
    const auto state = std::make_shared<shared_state>();
    std::thread([state, work = std::move(work), undo = std::move(undo)] {
        std::optional<result> value;
        try {
            value = work();
        } catch (...) {
        }
        std::unique_lock lock(state->mutex);
        if (state->given_up) {
            lock.unlock();
            try {
                if (value) undo(std::move(*value));
            } catch (...) {
            }
            return;
        }
        state->value = std::move(value);
        state->done = true;
        state->ended.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    if (!state->ended.wait_for(lock, limit, [&] { return state->done; })) {
        state->given_up = true;
        return std::nullopt;
    }
    return std::move(state->value);
}

}  // namespace dravik

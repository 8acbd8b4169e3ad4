// Work the window waits for beside it: whatever the work throws, memory that cannot be had above
// all, it ends there as a cancelled work does, the window says why and that nothing was changed,
// and the program goes on; a change that waited for the texts is made after the message.
#include "shared/ui/waited_work.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

#include "platform/scripted_prompts.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct thrown_case {
    const char* name;
    std::function<void()> work;
    std::string told;  // "" when the work returns
};

// Each throws at once and, again, after the progress bar has come up.
std::vector<thrown_case> thrown_cases() {
    return {
        // What an allocation that cannot be had throws (asked for for real, the sanitizers' allocator
        // ends the program instead of throwing).
        {"memory that cannot be had", [] { throw std::bad_alloc(); },
         "There is not enough memory for this work. Nothing was changed."},
        {"another failure", [] { throw std::runtime_error("the disk went away"); },
         "the disk went away. Nothing was changed."},
        {"no exception class at all", [] { throw 42; }, "The work failed. Nothing was changed."},
        {"a work that returns", [] {}, ""},
    };
}

TEST(waited_work, a_work_that_throws_ends_as_a_cancelled_one_with_the_window_told_why) {
    QWidget owner;
    owner.show();
    for (const bool after_the_bar : {false, true}) {
        for (const thrown_case& c : thrown_cases()) {
            SCOPED_TRACE(std::string(c.name) + (after_the_bar ? ", after the bar came up" : ", at once"));
            scripted_prompts told;
            if (!c.told.empty()) told.answer_message(message_answer::ok);
            text_readers readers;
            std::atomic<bool> bar_seen{false};
            const waited_work work{[&] {
                                       if (after_the_bar)
                                           while (!bar_seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                       c.work();
                                   },
                                   [] {}, [] { return std::size_t{0}; }, 1};
            // The bar is looked for from the window's thread, as the user sees it.
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                if (auto* bar = owner.findChild<QProgressDialog*>(QStringLiteral("work_wait")); bar && bar->isVisible())
                    bar_seen = true;
            });
            look.start(20);
            const bool ended = wait_for_work(&owner, QStringLiteral("Working…"), work, readers, told);
            EXPECT_EQ(ended, c.told.empty());
            ASSERT_EQ(told.asked().size(), c.told.empty() ? 0u : 1u);
            if (!c.told.empty()) {
                EXPECT_EQ(told.asked().front().text, c.told);
                EXPECT_EQ(told.asked().front().icon, message_icon::warning);
            }
            EXPECT_FALSE(readers.held());
            for (QProgressDialog* bar : owner.findChildren<QProgressDialog*>()) EXPECT_FALSE(bar->isVisible());
        }
    }
}

TEST(waited_work, a_change_that_came_while_the_work_ran_is_made_after_the_failure_is_told) {
    QWidget owner;
    scripted_prompts told;
    told.answer_message(message_answer::ok);
    text_readers readers;
    std::vector<std::string> made;
    std::atomic<bool> change_waits{false};
    // Another program's change, say, taken up by the window's thread while the work runs.
    QTimer::singleShot(0, [&] {
        readers.after_reading([&] { made.push_back("made with " + std::to_string(told.asked().size()) + " told"); });
        change_waits = true;
    });
    const waited_work work{[&] {
                               while (!change_waits) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                               throw std::runtime_error("broken");
                           },
                           [] {}, [] { return std::size_t{0}; }, 1};
    EXPECT_FALSE(wait_for_work(&owner, QStringLiteral("Working…"), work, readers, told));
    EXPECT_EQ(made, std::vector<std::string>{"made with 1 told"});
}

}  // namespace
}  // namespace dravik

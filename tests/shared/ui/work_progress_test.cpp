// Long work off the interface thread: a work that throws, above all one whose memory cannot be
// had, ends with its reason told to the window that started it, never with the program's end.
#include "shared/ui/work_progress.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <new>
#include <optional>
#include <stdexcept>

#include "support/event_wait.h"

namespace dravik {
namespace {

TEST(work_progress, a_work_that_throws_ends_with_its_reason_and_the_program_goes_on) {
    const struct {
        const char* name;
        std::function<void()> work;
        std::string failure;
    } cases[] = {
        // What an allocation that cannot be had throws (asked for for real, the sanitizers' allocator
        // ends the program instead of throwing).
        {"memory that cannot be had", [] { throw std::bad_alloc(); },
         not_enough_memory_for_work},
        {"another failure", [] { throw std::runtime_error("the disk went away"); }, "the disk went away"},
        {"a work that returns", [] {}, ""},
    };
    QWidget owner;
    for (const auto& c : cases) {
        work_progress work(owner, QStringLiteral("Working"));
        std::optional<bool> cancelled;
        std::string told;
        work.start(c.work, [] {}, [&](bool was_cancelled) {
            cancelled = was_cancelled;
            told = work.failure();
        });
        ASSERT_TRUE(testing::wait_until([&] { return cancelled.has_value(); })) << c.name;
        EXPECT_FALSE(*cancelled) << c.name;
        EXPECT_EQ(told, c.failure) << c.name;
        EXPECT_FALSE(work.running()) << c.name;
    }
}

}  // namespace
}  // namespace dravik

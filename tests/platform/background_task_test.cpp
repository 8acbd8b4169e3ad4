// Work on a thread of its own whose end is told to its owner: a job that throws, above all one
// whose memory cannot be had, ends there with its reason given to `done`, never the program.
#include "platform/background_task.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/event_wait.h"

namespace dravik {
namespace {

TEST(background_task, a_job_that_throws_ends_with_its_reason_and_the_program_goes_on) {
    const struct {
        const char* name;
        std::function<void()> job;
        std::string failure;
    } cases[] = {
        // What an allocation that cannot be had throws (asked for for real, the sanitizers' allocator
        // ends the program instead of throwing).
        {"memory that cannot be had", [] { throw std::bad_alloc(); },
         "There is not enough memory for this work."},
        {"another failure", [] { throw std::runtime_error("the server went away"); }, "the server went away"},
        {"no exception class at all", [] { throw 42; }, "The work failed."},
        {"a job that returns", [] {}, ""},
    };
    QObject owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        background_task task;
        std::optional<std::string> told;
        task.start(&owner, [&c](const std::atomic<bool>&) { c.job(); },
                   [&told](const std::string& failure) { told = failure; });
        ASSERT_TRUE(testing::wait_until([&] { return told.has_value(); }));
        EXPECT_EQ(*told, c.failure);
        EXPECT_FALSE(task.running());
    }
}

}  // namespace
}  // namespace dravik

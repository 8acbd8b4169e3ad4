#include "publish/background_job.h"

#include <gtest/gtest.h>

#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/event_wait.h"
#include "support/temp_folder.h"

extern char** environ;

namespace dravik {
namespace {

using namespace std::chrono_literals;

// The program's quit ends the wait early: the work is asked to stop once, then waited for by the
// end of its thread. Every event loop the quitting thread starts after that returns at once, so a
// wait that went round its loop again would call cancel without end and spin a core meanwhile.
TEST(background_job, a_quit_cancels_the_work_once_and_waits_for_its_end) {
    std::atomic<bool> started = false;
    std::atomic<bool> stop = false;
    std::atomic<int> cancels = 0;
    bool work_ended = false;
    // The quitting thread stands in for the interface thread: its quit is the program's.
    QThread* quitting = QThread::create([&] {
        run_while_answering(
            [&] {
                started = true;
                while (!stop) std::this_thread::sleep_for(1ms);
                // A stop that takes a while, as a transfer's tidying up does.
                std::this_thread::sleep_for(200ms);
                work_ended = true;
            },
            [&] {
                ++cancels;
                stop = true;
            });
    });
    quitting->start();
    ASSERT_TRUE(testing::wait_until([&] { return started.load(); }));
    quitting->exit();
    ASSERT_TRUE(quitting->wait(testing::hang_limit_ms));
    delete quitting;
    EXPECT_TRUE(work_ended);
    EXPECT_EQ(cancels, 1);
}

// Work held by a call that never returns (a read of a share whose server went away) cannot hold
// a program that quits: once the quit has waited its while for the work, the program ends and
// says why. The quitting program is a child run of this test, which that ending ends.
TEST(background_job, a_quit_ends_the_program_when_the_work_never_stops) {
    if (std::getenv("DRAVIK_QUIT_CHILD")) {
        std::atomic<bool> started = false;
        QThread* quitting = QThread::create([&] {
            run_while_answering(
                [&] {
                    started = true;
                    for (;;) std::this_thread::sleep_for(1h);
                },
                [] {});
        });
        quitting->start();
        ASSERT_TRUE(testing::wait_until([&] { return started.load(); }));
        quitting->exit();
        quitting->wait();
        ADD_FAILURE() << "the quit waited for work that never stops";
        return;
    }
    testing::temp_folder scratch;
    const std::string said = scratch.file("stderr");
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=background_job.a_quit_ends_the_program_when_the_work_never_stops";
    std::vector<char*> argv{self.data(), filter.data(), nullptr};
    std::vector<std::string> environment{"DRAVIK_QUIT_CHILD=1"};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    ASSERT_EQ(::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool ended = testing::wait_until([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "the quitting program never ended";
    std::printf("[ measured ] a child run that quits, from its start to its end: %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    EXPECT_NE(testing::read_file_bytes(said).find("did not stop within 5 s of the program's end"), std::string::npos)
        << testing::read_file_bytes(said);
}

}  // namespace
}  // namespace dravik

// Running a piece of work in a forked child process, for work that may block for ever (a read
// of a named pipe) or must run as another user: the child's answer comes back through a pipe,
// and a child still working at the hang limit is killed. Only for programs without threads of
// their own at the fork (the core tests).
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

#include "support/event_wait.h"

namespace dravik::testing {

// What `work` answered in a child process; nothing when it did not answer by the hang limit.
template <typename work_type>
std::optional<std::string> answer_of_child(work_type work) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipe_ends[0]);
        const std::string answer = "=" + work();
        (void)!::write(pipe_ends[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string answer;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + hang_limit;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipe_ends[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            ::kill(child, SIGKILL);
            break;
        }
        char chunk[512];
        const ssize_t got = ::read(pipe_ends[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            complete = !answer.empty();
            break;
        }
        answer.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    ::waitpid(child, nullptr, 0);
    if (!complete) return std::nullopt;
    return answer.substr(1);
}

}  // namespace dravik::testing

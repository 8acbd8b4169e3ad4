// A run of the program as the names of its copies give it, "<pid>-<start>": of a process still
// going, or of one that has ended, as a kill leaves it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

namespace dravik::testing {

// "<pid>-<start>" of the running process `pid`, its start read from /proc.
inline std::string run_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string fields;
    std::getline(stat, fields);
    std::string_view rest = std::string_view(fields).substr(fields.rfind(')') + 2);
    // The start time is the twentieth field after the state.
    for (int field = 0; field < 19; ++field) rest.remove_prefix(rest.find(' ') + 1);
    return std::to_string(pid) + "-" + std::string(rest.substr(0, rest.find(' ')));
}

// The run of a process that was started, then killed and reaped.
inline std::string killed_run() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string run = run_of(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return run;
}

}  // namespace dravik::testing

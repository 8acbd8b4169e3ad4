#include "platform/process_time.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace dravik {

namespace {

// Reads the user and system time from a stat file of /proc (a process's or one thread's).
std::optional<std::chrono::milliseconds> stat_processor_time(const std::string& path) {
    std::ifstream stat(path);
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command name, in parentheses, may hold blanks and parentheses of its own; the fields
    // after its last ")" start with the state (field 3); user and system time are fields 14 and 15.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(name_end + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long long user = 0;
    long long system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    const long ticks_per_second = ::sysconf(_SC_CLK_TCK);
    if (ticks_per_second <= 0) return std::nullopt;
    return std::chrono::milliseconds((user + system) * 1000 / ticks_per_second);
}

}  // namespace

std::optional<std::chrono::milliseconds> process_processor_time(long pid) {
    if (pid <= 0) return std::nullopt;
    return stat_processor_time("/proc/" + std::to_string(pid) + "/stat");
}

std::optional<std::chrono::milliseconds> main_thread_processor_time(long pid) {
    if (pid <= 0) return std::nullopt;
    // A process's first thread has the process's own id.
    return stat_processor_time("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
}

}  // namespace dravik

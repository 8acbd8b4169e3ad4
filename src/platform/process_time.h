// The processor time a process of this machine has used: what tells a renderer working slowly on
// a busy machine (it gets little time) from one whose script never ends (it uses all it gets).
#pragma once

#include <chrono>
#include <optional>

namespace dravik {

// User and system time of the process `pid` and all its threads; nothing when it cannot be read
// (the process is gone, or the system keeps no such account).
std::optional<std::chrono::milliseconds> process_processor_time(long pid);

// The same for the process's first thread alone, the one a program's main loop runs on (a
// browser's renderer runs a page's scripts and lays it out there; its other threads draw,
// decode and collect garbage).
std::optional<std::chrono::milliseconds> main_thread_processor_time(long pid);

}  // namespace dravik

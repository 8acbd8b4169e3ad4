#include "platform/memory_room.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

namespace dravik {

namespace {

constexpr std::uint64_t unknown = std::numeric_limits<std::uint64_t>::max();

// What the system could give without swapping others out, with the swap still free: a file of
// more than that is never read whole, whatever the allocator would promise (it overcommits).
std::uint64_t available_to_processes() {
    std::FILE* info = std::fopen("/proc/meminfo", "re");
    if (!info) return unknown;
    std::uint64_t available = unknown;
    std::uint64_t swap_free = 0;
    char name[64];
    unsigned long long kib = 0;
    while (std::fscanf(info, "%63s %llu kB ", name, &kib) == 2) {
        const std::string_view field(name);
        if (field == "MemAvailable:") available = kib * 1024;
        if (field == "SwapFree:") swap_free = kib * 1024;
    }
    std::fclose(info);
    return available == unknown ? unknown : available + swap_free;
}

// The address space the limit still leaves this process.
std::uint64_t address_space_left() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return unknown;
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm) return unknown;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    if (!read) return unknown;
    const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

std::uint64_t memory_room() { return std::min(available_to_processes(), address_space_left()); }

}  // namespace dravik

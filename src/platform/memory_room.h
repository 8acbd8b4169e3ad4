// How much more memory this program can have now: what the system has available, within the
// address space its limit (`ulimit -v`) leaves it.
#pragma once

#include <cstdint>

namespace dravik {

// Bytes; the largest value when nothing can be told.
std::uint64_t memory_room();

}  // namespace dravik

// Reading a block of a file in full: as many reads as it takes to fill the buffer or reach the
// end, so what comes back depends on the file's bytes alone, never on how the system cut its reads.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace dravik {

// The bytes read into `buffer`, `size` unless the file ended first; -1 on a read error.
ssize_t read_filled(int fd, char* buffer, std::size_t size);

}  // namespace dravik

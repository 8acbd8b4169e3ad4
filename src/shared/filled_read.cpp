/*
 * Calls read until the buffer is full or the file ends.
 */
#include "shared/filled_read.h"

#include <unistd.h>

#include <cerrno>

namespace dravik {

ssize_t read_filled(int fd, char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, buffer + filled, size - filled);
        if (got < 0 && errno == EINTR) continue;
        // An error after a partial read also answers -1, leaving the bytes already read
        // unreported.
        if (got < 0) return -1;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(filled);
}

}  // namespace dravik

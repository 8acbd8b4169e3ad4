/*
 * Opens first and judges afterwards: the kind comes from fstat on the descriptor itself, and
 * whatever is not a regular file is closed again before returning.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dravik {

regular_file_opening open_regular_file(const std::string& path) {
    regular_file_opening opened;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved before the stat below, which may overwrite errno.
        opened.error = errno;
        // A socket cannot be opened at all; it is still no file rather than a missing device.
        struct stat seen {};
        const bool other_kind = ::stat(path.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode);
        opened.refusal = other_kind ? open_refusal::not_a_file : open_refusal::system;
        return opened;
    }
    if (::fstat(fd, &opened.status) != 0) {
        // Saved before close, which may change errno.
        opened.error = errno;
        opened.refusal = open_refusal::system;
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(opened.status.st_mode)) {
        opened.refusal = S_ISDIR(opened.status.st_mode) ? open_refusal::folder : open_refusal::not_a_file;
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set only here, so every refusal leaves fd at -1 and the caller has nothing to close.
    opened.fd = fd;
    return opened;
}

}  // namespace dravik

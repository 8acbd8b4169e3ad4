#include "shared/own_private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "shared/filled_read.h"

namespace dravik {

namespace {

bool is_own_private_file(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::string megabytes(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

own_file_read read_own_private_file(const std::string& path, std::uintmax_t most_bytes) {
    own_file_read read;
    struct stat before {};
    if (::lstat(path.c_str(), &before) != 0 || !is_own_private_file(before)) return read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.status = own_file_status::unreadable;
        read.error = std::strerror(errno);
        return read;
    }
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && is_own_private_file(opened) && opened.st_dev == before.st_dev &&
                      opened.st_ino == before.st_ino;
    if (!same) {
        ::close(fd);
        return read;
    }
    const auto size = static_cast<std::uintmax_t>(opened.st_size);
    if (size > most_bytes) {
        ::close(fd);
        read.status = own_file_status::too_large;
        read.error = "it holds " + megabytes(size) + ", more than the " + megabytes(most_bytes) + " a page may";
        return read;
    }
    try {
        read.bytes.resize(static_cast<std::size_t>(size));
        // Fewer bytes than its size when the file was cut short meanwhile.
        const ssize_t got = read_filled(fd, read.bytes.data(), read.bytes.size());
        if (got < 0) throw std::system_error(errno, std::generic_category());
        read.bytes.resize(static_cast<std::size_t>(got));
        read.status = own_file_status::read;
    } catch (const std::system_error& error) {
        read = {own_file_status::unreadable, "", error.code().message()};
    } catch (const std::bad_alloc&) {
        read = {own_file_status::unreadable, "", "there is not enough memory to read it"};
    }
    ::close(fd);
    return read;
}

}  // namespace dravik

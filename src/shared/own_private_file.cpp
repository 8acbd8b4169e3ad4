#include "shared/own_private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "shared/filled_read.h"

namespace dravik {

namespace {

std::string mode_text(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(mode & 0777));
    return text;
}

// `why` says what stands against an own file.
own_file_status standing(const struct stat& info, const std::string& path, own_file_place place, std::string* why) {
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return own_file_status::not_own;
    if ((info.st_mode & 077) == 0) return own_file_status::read;
    const auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return own_file_status::refused;
    };
    const std::string file_reason =
        "it shows mode " + mode_text(info.st_mode) + " where the program writes 600, so it may be another user's";
    if (place == own_file_place::shared_folder) return refuse(file_reason);
    struct stat folder {};
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0 || folder.st_uid != ::geteuid() ||
        (folder.st_mode & 022) != 0)
        return refuse("its folder shows mode " + mode_text(folder.st_mode) +
                      (folder.st_uid != ::geteuid() ? " and another owner" : "") +
                      ", so another user may have put it there");
    return (info.st_mode & 022) != 0 ? refuse(file_reason) : own_file_status::read;
}

std::string megabytes(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

own_file_status own_file_standing(const std::string& path, own_file_place place, std::string* why) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return own_file_status::not_own;
    return standing(info, path, place, why);
}

own_file_read read_own_private_file(const std::string& path, std::uintmax_t most_bytes, own_file_place place) {
    own_file_read read;
    struct stat before {};
    if (::lstat(path.c_str(), &before) != 0) return read;
    read.status = standing(before, path, place, &read.error);
    if (read.status != own_file_status::read) return read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.status = own_file_status::unreadable;
        read.error = std::strerror(errno);
        return read;
    }
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && standing(opened, path, place, nullptr) == own_file_status::read &&
                      opened.st_dev == before.st_dev && opened.st_ino == before.st_ino;
    if (!same) {
        ::close(fd);
        return {};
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

#include "shared/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace dravik {

namespace {

// A step that failed without setting errno is still a failure, never "Success".
file_write_result failure(int number) {
    if (number == 0) number = EIO;
    return {false, number, std::strerror(number)};
}

// The file a write to `path` should replace: the target of a symbolic link that resolves.
std::string resolved_target(const std::string& path) {
    struct stat link_info {};
    if (::lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target = real;
    std::free(real);
    return target;
}

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::string_view temporary_prefix = ".dravik-";
constexpr std::string_view temporary_suffix = ".tmp";
constexpr std::size_t temporary_hex_digits = 16;

// A new, empty file with a name nobody else holds in `folder`. It is private to its owner from
// its first byte: a page of mode 640 must not be readable by everyone while it is written, nor
// after a crash leaves the temporary behind. On failure answers -1 with the open's error in
// `error`, taken at once: what runs after the open (the entropy source closing its file) may
// change errno, which then read "Success".
int create_temporary(const std::string& folder, std::string& name, int& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "/.dravik-%08x%08x.tmp", entropy(), entropy());
        name = folder + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        error = fd < 0 ? errno : 0;
        if (fd >= 0 || error != EEXIST) return fd;
    }
    error = EEXIST;
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mode a file created the ordinary way gets: 0666 less the umask. The umask is read from the
// process status, since setting it to learn it would race with other threads creating files.
mode_t new_file_mode() {
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~mask & 0777;
}

}  // namespace

bool is_save_temporary(std::string_view file_name) {
    if (!file_name.starts_with(temporary_prefix) || !file_name.ends_with(temporary_suffix)) return false;
    const std::string_view digits = file_name.substr(
        temporary_prefix.size(), file_name.size() - temporary_prefix.size() - temporary_suffix.size());
    return digits.size() == temporary_hex_digits &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::size_t remove_stale_save_temporaries(const std::string& folder, std::time_t older_than) {
    std::size_t removed = 0;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (!is_save_temporary(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        // Only regular files of this user that were complete before the program started: one that
        // another running editor is writing now is newer than that.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (info.st_mtime >= older_than) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(listing);
    return removed;
}

bool is_read_only_file(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

namespace {

file_write_result replace_file(const std::string& path, std::string_view bytes, bool keep_times, bool flush,
                               link_handling links) {
    const std::string target = links == link_handling::follow ? resolved_target(path) : path;
    struct stat old {};
    const bool existed = (links == link_handling::follow ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
    // A link replaced as it stands passes neither its mode nor its times to the new file.
    const bool keeps_old = existed && !S_ISLNK(old.st_mode);
    if (existed && S_ISDIR(old.st_mode)) return failure(EISDIR);
    if (keeps_old && is_read_only_file(target)) return failure(EACCES);

    std::string temporary;
    int error = 0;
    int fd = create_temporary(folder_of(target), temporary, error);
    if (fd < 0) return failure(error);

    bool ok = write_all(fd, bytes);
    if (ok && keeps_old) {
        // Owner first: changing it may clear set-id bits that the mode then restores.
        (void)::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    } else if (ok) {
        ok = ::fchmod(fd, new_file_mode()) == 0;
    }
    // Flushed before the rename, so a crash cannot leave an emptied file in place of the old one;
    // a new file has nothing to lose and skips the wait.
    if (ok && keeps_old && flush) ok = ::fsync(fd) == 0;
    if (ok && keeps_old && keep_times) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ok = ::futimens(fd, times) == 0;
    }
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return failure(error);
    }
    return {};
}

}  // namespace

file_write_result write_file_replacing(const std::string& path, std::string_view bytes, bool keep_times,
                                       link_handling links) {
    return replace_file(path, bytes, keep_times, true, links);
}

file_write_result write_scratch_file(const std::string& path, std::string_view bytes) {
    return replace_file(path, bytes, false, false, link_handling::follow);
}

}  // namespace dravik

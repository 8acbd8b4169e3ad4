#include "shared/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

namespace dravik {

namespace {

// A step that failed without setting errno is still a failure, never "Success".
file_write_result failure(int number) {
    if (number == 0) number = EIO;
    return {false, number, std::strerror(number)};
}

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A failure whose cause lies with the folder or the disk holding it, said in those words.
file_write_result folder_failure(int number, const std::string& folder) {
    switch (number) {
        case EROFS: return {false, number, "The disk holding " + folder + " is read-only"};
        case ENOSPC:
        case EDQUOT: return {false, number, "The disk holding " + folder + " is full"};
        case EACCES:
        case EPERM: return {false, number, "You may not write in the folder " + folder};
        default: return failure(number);
    }
}

// Whether the kernel, guarding links in shared folders, would follow the link `link` (described
// by `info`) for this user: the link is theirs, or its folder is not both sticky and writable by
// everyone, or the link belongs to the folder's owner. Another user's link there is a trap: it
// would send the user's write to a file of that user's choosing.
bool kernel_would_follow(const std::string& link, const struct stat& info) {
    if (info.st_uid == ::geteuid()) return true;
    struct stat folder {};
    if (::stat(folder_of(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || info.st_uid == folder.st_uid;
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

bool write_all(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

bool read_all(int fd, std::string& bytes) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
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

// The names in a list as listxattr gives it: each ends with a NUL.
std::vector<std::string> attribute_names(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.emplace_back(list.substr(at, end - at));
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

// Reads a list or value the xattr calls give by size: asked for the size first, then for the
// bytes, again if the value grew in between. Nothing when it cannot be read.
template <typename reader>
std::optional<std::string> sized_value(reader read) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? std::optional<std::string>("") : std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}

// Gives the temporary `fd` exactly the extended attributes of `original`, its access control
// list among them (system.posix_acl_access): each is copied, and one the temporary took from its
// folder's default list and the original lacks is removed. False when one cannot be kept.
bool copy_extended_attributes(const std::string& original, int fd) {
    const std::optional<std::string> wanted_list =
        sized_value([&](char* list, std::size_t size) { return ::listxattr(original.c_str(), list, size); });
    if (!wanted_list) return false;
    const std::vector<std::string> wanted = attribute_names(*wanted_list);
    for (const std::string& name : wanted) {
        const std::optional<std::string> value = sized_value(
            [&](char* bytes, std::size_t size) { return ::getxattr(original.c_str(), name.c_str(), bytes, size); });
        if (!value || ::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0) return false;
    }
    const std::optional<std::string> held_list =
        sized_value([&](char* list, std::size_t size) { return ::flistxattr(fd, list, size); });
    if (!held_list) return false;
    for (const std::string& name : attribute_names(*held_list))
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    return true;
}

// How much of the file's identity the temporary could take on.
struct kept_identity {
    bool group = false;
    bool all = false;  // owner, group, mode and extended attributes
};

kept_identity keep_identity(int fd, const std::string& original, const struct stat& old) {
    kept_identity kept;
    // Owner first: changing it may clear set-id bits that the mode then restores. Who may not
    // give a file away may still keep its group, when they belong to it.
    const bool owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    kept.group = owner || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const bool attributes = copy_extended_attributes(original, fd);
    const bool mode = ::fchmod(fd, old.st_mode & 07777) == 0;
    kept.group = kept.group && mode && attributes;
    kept.all = owner && kept.group;
    return kept;
}

file_write_result not_a_file(const std::string& path, const struct stat& info) {
    return {false, S_ISDIR(info.st_mode) ? EISDIR : EINVAL, path + " is not a file"};
}

struct in_place_result {
    bool started = false;  // the file could be opened and its old bytes kept aside
    file_write_result written;
};

// Writes `bytes` over the file itself, which keeps everything the file is (its inode, links,
// owner, mode, access list and attributes) where a replacement by rename cannot: the old bytes
// are kept aside and written back when the write fails part way.
in_place_result write_in_place(const std::string& target, const struct stat& old, std::string_view bytes,
                               bool keep_times, bool flush) {
    in_place_result result;
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.written = folder_failure(errno, folder_of(target));
        return result;
    }
    struct stat now {};
    std::string old_bytes;
    if (::fstat(fd, &now) != 0)
        result.written = failure(errno);
    else if (!S_ISREG(now.st_mode))
        result.written = not_a_file(target, now);
    else if (now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        result.written = {false, EAGAIN, target + " was replaced by another program while it was being saved"};
    else if (!read_all(fd, old_bytes))
        result.written = failure(errno);
    if (!result.written.ok) {
        ::close(fd);
        return result;
    }
    result.started = true;
    // The new bytes go over the old blocks before the file is cut to size, so writing the old
    // ones back never needs more room than the file held.
    bool ok = write_all(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
              (!flush || ::fsync(fd) == 0);
    if (ok && keep_times) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ok = ::futimens(fd, times) == 0;
    }
    if (ok) {
        ok = ::close(fd) == 0;
        if (!ok) result.written = folder_failure(errno, folder_of(target));
        return result;
    }
    file_write_result failed = folder_failure(errno, folder_of(target));
    const bool restored = write_all(fd, old_bytes, 0) && ::ftruncate(fd, static_cast<off_t>(old_bytes.size())) == 0 &&
                          ::fsync(fd) == 0;
    ::close(fd);
    failed.error += restored ? "; the file holds its old text again" : "; the old text could not be written back";
    result.written = failed;
    return result;
}

file_write_result replace_file(const std::string& path, std::string_view bytes, bool keep_times, bool flush,
                               link_handling links) {
    const write_destination followed = links == link_handling::follow ? destination_of_write(path) : write_destination{path};
    if (!followed.refusal.empty()) return {false, followed.error_number, followed.refusal};
    const std::string& target = followed.path;
    const std::string folder = folder_of(target);
    struct stat old {};
    const bool present =
        (links == link_handling::follow ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
    // A link replaced as it stands passes nothing of its own to the new file.
    const bool existed = present && !S_ISLNK(old.st_mode);
    if (existed && !S_ISREG(old.st_mode)) return not_a_file(target, old);
    if (existed && ::access(target.c_str(), W_OK) != 0 && errno == EROFS) return folder_failure(EROFS, folder);
    if (existed && is_read_only_file(target)) return failure(EACCES);
    // A file the program generates replaces its name only: its other names (a backup made with hard
    // links) keep the old bytes, and where no rename can put it there it is not written at all.
    const bool name_only = links == link_handling::replace;
    // A second name of a page the user saves would keep the old text if the file were replaced.
    if (existed && old.st_nlink > 1 && !name_only) return write_in_place(target, old, bytes, keep_times, flush).written;

    std::string temporary;
    int error = 0;
    int fd = create_temporary(folder, temporary, error);
    if (fd < 0) {
        // A writable page in a folder the user may not write is written where it stands.
        if (existed && !name_only && (error == EACCES || error == EPERM))
            return write_in_place(target, old, bytes, keep_times, flush).written;
        return folder_failure(error, folder);
    }

    bool ok = write_all(fd, bytes, 0);
    kept_identity kept{true, true};
    if (ok && existed)
        kept = keep_identity(fd, target, old);
    else if (ok)
        ok = ::fchmod(fd, new_file_mode()) == 0;
    // Flushed before the rename, so a crash cannot leave an emptied file in place of the old one;
    // a new file has nothing to lose and skips the wait.
    if (ok && existed && flush) ok = ::fsync(fd) == 0;
    if (ok && existed && keep_times) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ok = ::futimens(fd, times) == 0;
    }
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        file_write_result failed = folder_failure(error, folder);
        // Only the temporary was written: the user should know the file itself is untouched.
        if (existed) failed.error += "; the file keeps its old text";
        return failed;
    }
    if (!kept.all && !name_only) {
        // What the file is matters more than a save that cannot be caught half done.
        in_place_result in_place = write_in_place(target, old, bytes, keep_times, flush);
        if (in_place.started || !kept.group) {
            ::unlink(temporary.c_str());
            return in_place.written;
        }
        // The old bytes cannot be kept aside (a file its user may write but not read): the
        // replacement goes ahead with the group, the mode and the attributes kept.
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        // A name that may not be replaced (a file mounted over, a file system without renames
        // over a file) may still be written.
        if (!existed || error == EROFS || name_only) return folder_failure(error, folder);
        return write_in_place(target, old, bytes, keep_times, flush).written;
    }
    return {};
}

}  // namespace

write_destination destination_of_write(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {at};
        if (!kernel_would_follow(at, info)) return {at, EACCES, at + " is a link that belongs to another user"};
        char text[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), text, sizeof text);
        if (length < 0) return {at};
        const std::string named(text, static_cast<std::size_t>(length));
        at = named.starts_with('/') ? named : folder_of(at) + "/" + named;
    }
    return {path, ELOOP, std::strerror(ELOOP)};
}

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

file_write_result write_file_replacing(const std::string& path, std::string_view bytes, bool keep_times,
                                       link_handling links) {
    return replace_file(path, bytes, keep_times, true, links);
}

file_write_result write_private_scratch_file(const std::string& path, std::string_view bytes) {
    const std::string folder = folder_of(path);
    std::string temporary;
    int error = 0;
    const int fd = create_temporary(folder, temporary, error);
    if (fd < 0) return folder_failure(error, folder);
    bool ok = write_all(fd, bytes, 0);
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The new name replaces whatever stands at `path` (a link included), never writes through it.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return {};
    ::unlink(temporary.c_str());
    return folder_failure(error, folder);
}

}  // namespace dravik

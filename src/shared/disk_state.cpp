#include "shared/disk_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dravik {

namespace {

// FNV-1a over the whole file; 0 when it cannot be read, which then compares by the rest alone.
std::uint64_t hash_file_bytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    ::close(fd);
    return hash;
}

}  // namespace

bool disk_state::operator==(const disk_state& other) const {
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           (content_hash == 0 || other.content_hash == 0 || content_hash == other.content_hash);
}

disk_state read_disk_state(const std::string& path, const disk_state* compared_with) {
    disk_state state;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return state;
    state.exists = true;
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.modified = info.st_mtim;
    constexpr std::time_t racy_seconds = 2;
    const bool coarse = info.st_mtim.tv_nsec == 0;
    const bool recent = std::time(nullptr) - info.st_mtim.tv_sec <= racy_seconds;
    const bool wanted = compared_with && compared_with->content_hash != 0;
    if (S_ISREG(info.st_mode) && (coarse || recent || wanted)) state.content_hash = hash_file_bytes(path);
    return state;
}

disk_change compare_disk_states(const disk_state& known, const disk_state& now) {
    if (!now.exists) return known.exists ? disk_change::deleted : disk_change::none;
    return known == now ? disk_change::none : disk_change::changed;
}

}  // namespace dravik

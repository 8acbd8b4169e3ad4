#include "shared/disk_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "shared/filled_read.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

// A hash of the file's first `most` bytes (its size when looked at: another program writing on
// at its end is not followed) taken eight bytes at a time (a byte at a time made it the slowest
// step of opening a page just saved); 0 when it cannot be read, which then compares by the rest
// alone.
std::uint64_t hash_file_bytes(const std::string& path, std::uint64_t most) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 29;
    };
    alignas(8) char buffer[1 << 16];
    bool failed = false;
    for (std::uint64_t hashed = 0; hashed < most;) {
        const auto wanted_now = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, most - hashed));
        const ssize_t got = read_filled(fd, buffer, wanted_now);
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        const std::size_t size = static_cast<std::size_t>(got);
        hashed += size;
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, buffer + at, 8);
            mix(word);
        }
        for (; at < size; ++at) mix(static_cast<unsigned char>(buffer[at]) | 0x100u);
        mix(size);
    }
    ::close(fd);
    if (failed) return 0;
    return hash == 0 ? 1 : hash;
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
    // A file too large to be read whole is no page the editor holds: hashing a sparse terabyte
    // would read all of it, on the window's thread at a save, and it compares by the rest alone.
    if (S_ISREG(info.st_mode) && (coarse || recent || wanted) &&
        static_cast<std::uint64_t>(info.st_size) <= whole_file_room())
        state.content_hash = hash_file_bytes(path, static_cast<std::uint64_t>(info.st_size));
    return state;
}

disk_change compare_disk_states(const disk_state& known, const disk_state& now) {
    if (!now.exists) return known.exists ? disk_change::deleted : disk_change::none;
    return known == now ? disk_change::none : disk_change::changed;
}

}  // namespace dravik

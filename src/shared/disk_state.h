// What a file on disk looked like when a page was last read from it or written to it, so that a
// change by another program (an editor, a checkout, a shared folder) is noticed before it is lost.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace dravik {

struct disk_state {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;  // a file replaced by a rename has another
    off_t size = 0;
    timespec modified{};
    // Hash of the bytes, 0 when not taken. It is taken when the time cannot tell two writes apart:
    // a file system that keeps whole seconds, or a file written within the last seconds (the
    // kernel's clock for file times advances in ticks, so two writes in one tick share a time).
    std::uint64_t content_hash = 0;
    // Same file, size and time; the hashes too when both were taken.
    bool operator==(const disk_state& other) const;
};

enum class disk_change { none, changed, deleted };

// The state of the file at `path` as it stands now; a symbolic link is followed. Given the state
// it is to be compared with, the bytes are hashed whenever that one's were.
disk_state read_disk_state(const std::string& path, const disk_state* compared_with = nullptr);

// How the file moved on from `known` to `now`.
disk_change compare_disk_states(const disk_state& known, const disk_state& now);

}  // namespace dravik

// The files a gallery run would write over, judged before anything is written: a file an earlier
// run wrote and nothing changed since is the run's own; anything else at one of its names (a file
// the user edited or made, a link, a folder, a pipe) is the user's, and is replaced only when the
// user says so. Each name is seen again just before it is written, so a file that another program
// put or changed there meanwhile is kept.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <ctime>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravik {

// A name the run will write and the mark its files carry (see gallery_thumbnail_comment).
struct gallery_target {
    std::string path;
    std::string_view mark;
};

// What stands at a name: the entry itself (a link as a link), its inode, type, size and times.
struct disk_entry {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const disk_entry& other) const;
};

class gallery_targets {
public:
    // Judges every target; false when `stop` was set meanwhile.
    bool judge(const std::vector<gallery_target>& targets, const std::atomic<bool>* stop);
    // The names holding something of the user's, in the order of the targets.
    const std::vector<std::string>& users_files() const { return users_; }
    // Whether something stood at `path` when it was judged.
    bool existed(const std::string& path) const;
    // "" when `path` holds what it held when judged; else why it is kept.
    std::string changed_since_judged(const std::string& path) const;

private:
    std::unordered_map<std::string, disk_entry> judged_;
    std::vector<std::string> users_;
};

}  // namespace dravik

#include "tools/gallery_targets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/generated_file_seal.h"

namespace dravik {

namespace {

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

disk_entry entry_of(const struct stat& info) {
    return {true, info.st_dev, info.st_ino, info.st_mode, info.st_size, info.st_mtim, info.st_ctim};
}

disk_entry entry_at(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    return entry_of(info);
}

enum class judgement { own, users, stopped };

// A regular file is the run's own when it carries the run's sealed mark over exactly its bytes.
// It is read through a descriptor that cannot follow a link, and only when it is still the file
// `entry` saw: what was swapped in meanwhile is judged as the user's.
judgement judge_file(const gallery_target& target, const disk_entry& entry, const std::atomic<bool>* stop) {
    if (!S_ISREG(entry.mode)) return judgement::users;
    const int fd = ::open(target.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return judgement::users;
    struct stat info {};
    seal_state seal = seal_state::other;
    if (::fstat(fd, &info) == 0 && entry_of(info) == entry) seal = read_seal(fd, target.mark, stop);
    ::close(fd);
    if (seal == seal_state::stopped) return judgement::stopped;
    return seal == seal_state::sealed ? judgement::own : judgement::users;
}

}  // namespace

bool disk_entry::operator==(const disk_entry& other) const {
    if (!exists || !other.exists) return exists == other.exists;
    return device == other.device && inode == other.inode && mode == other.mode && size == other.size &&
           same_time(modified, other.modified) && same_time(changed, other.changed);
}

bool gallery_targets::judge(const std::vector<gallery_target>& targets, const std::atomic<bool>* stop) {
    for (const gallery_target& target : targets) {
        const disk_entry entry = entry_at(target.path);
        judged_[target.path] = entry;
        if (!entry.exists) continue;
        const judgement judged = judge_file(target, entry, stop);
        if (judged == judgement::stopped) return false;
        if (judged == judgement::users) users_.push_back(target.path);
    }
    return true;
}

bool gallery_targets::existed(const std::string& path) const {
    const auto judged = judged_.find(path);
    return judged != judged_.end() && judged->second.exists;
}

std::string gallery_targets::changed_since_judged(const std::string& path) const {
    const disk_entry now = entry_at(path);
    // A file taken away meanwhile loses nothing when it is written anew.
    if (!now.exists) return {};
    const auto judged = judged_.find(path);
    if (judged != judged_.end() && now == judged->second) return {};
    return judged != judged_.end() && judged->second.exists
               ? "another program changed it while the gallery was made, so it is kept"
               : "another program made a file of that name while the gallery was made, so it is kept";
}

}  // namespace dravik

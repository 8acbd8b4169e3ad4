// A folder nobody may write for the length of a test, the superuser included, with the files it
// holds already: bound read-only over itself where the system allows it (as a read-only mount or a
// disc), else without write permission, which holds only for an ordinary user. holds() tells
// whether it could be had.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace dravik::testing {

class read_only_folder {
public:
    explicit read_only_folder(std::string path) : path_(std::move(path)) {
        std::filesystem::create_directories(path_);
        mounted_ = ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount(path_.c_str());
            mounted_ = false;
        }
        if (!mounted_) ::chmod(path_.c_str(), 0555);
    }
    ~read_only_folder() {
        if (mounted_) ::umount(path_.c_str());
        ::chmod(path_.c_str(), 0755);
    }
    read_only_folder(const read_only_folder&) = delete;
    read_only_folder& operator=(const read_only_folder&) = delete;

    const std::string& path() const { return path_; }
    // Whether a file can be made in it now: false once the folder is truly read-only.
    bool holds() const {
        const std::string probe = path_ + "/.probe";
        const int fd = ::creat(probe.c_str(), 0600);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace dravik::testing

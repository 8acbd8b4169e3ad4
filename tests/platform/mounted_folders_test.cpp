// The folders where file systems are mounted, read from the system's table alone: the root first,
// a mount whose folder holds a blank by its name, the system's own mounts left out; and the mount
// that holds a path.
#include "platform/mounted_folders.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(mounted_folders, the_root_first_the_users_mounts_by_name_and_none_of_the_systems) {
    testing::temp_folder folder;
    const std::string share = folder.file("photo share");
    std::filesystem::create_directories(share);
    const bool mounted = ::mount("tmpfs", share.c_str(), "tmpfs", 0, "size=64k") == 0;
    const std::vector<std::string> mounts = mounted_folders();
    if (mounted) ::umount(share.c_str());
    ASSERT_FALSE(mounts.empty());
    EXPECT_EQ(mounts.front(), "/");
    for (const std::string& mount : mounts)
        for (const char* own : {"/proc", "/sys", "/dev", "/run"})
            EXPECT_FALSE(mount == own || mount.starts_with(std::string(own) + "/")) << mount;
    if (mounted) EXPECT_NE(std::find(mounts.begin(), mounts.end(), share), mounts.end());
    else std::cout << "[ skipped case ] a mount of our own: mounting is not allowed here\n";
}

TEST(mounted_folders, the_mount_holding_a_path_is_the_longest_above_it) {
    const std::vector<std::string> mounts{"/", "/home", "/home/ann/photo share", "/media/usb"};
    const struct {
        const char* path;
        const char* holding;
    } cases[] = {
        {"/home/ann/photo share/2023", "/home/ann/photo share"},
        {"/home/ann/photo share", "/home/ann/photo share"},
        {"/home/ann/photo shared", "/home"},
        {"/home/bob", "/home"},
        {"/homestead", "/"},
        {"/media/usb/x", "/media/usb"},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(mount_holding(c.path, mounts), c.holding) << c.path;
    EXPECT_EQ(mount_holding("/anything", {}), "/");
}

}  // namespace
}  // namespace dravik

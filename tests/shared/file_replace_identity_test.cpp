// A save keeps the file what it was: its owner, group, mode, access list, attributes, links and
// kind, on every disk and for every user the program meets, or it refuses plainly with the old
// file whole. Each save runs in a child process (as an ordinary user where the case needs one),
// so a save that blocks is caught by the hang limit instead of holding the run.
#include "shared/file_replace.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "support/child_answer.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::temp_folder;

// An ordinary user and a team it belongs to, by number alone: the kernel needs no account for
// them, so the test makes them up when it runs as root.
constexpr uid_t ordinary_uid = 42421;
constexpr gid_t ordinary_gid = 42421;
constexpr gid_t team_gid = 42422;

bool running_as_root() { return ::geteuid() == 0; }

struct save_outcome {
    bool finished = false;  // false: the save still ran at the hang limit
    bool ok = false;
    std::string error;
};

// Saves `bytes` over `path` in a child process; as the ordinary user (in the team) when
// `ordinary` is set and the test runs as root.
save_outcome save_in_child(const std::string& path, const std::string& bytes, bool ordinary) {
    const std::optional<std::string> report = testing::answer_of_child([&]() -> std::string {
        if (ordinary && running_as_root()) {
            const gid_t groups[] = {team_gid};
            if (::setgroups(1, groups) != 0 || ::setgid(ordinary_gid) != 0 || ::setuid(ordinary_uid) != 0)
                return "0could not become the ordinary user";
        }
        const file_write_result written = write_file_replacing(path, bytes);
        return (written.ok ? "1" : "0") + written.error;
    });
    if (!report) return {};
    return {true, report->starts_with('1'), report->substr(1)};
}

std::map<std::string, std::string> attributes_of(const std::string& path) {
    std::map<std::string, std::string> attributes;
    char names[4096];
    const ssize_t size = ::listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t length = ::getxattr(path.c_str(), names + at, value, sizeof value);
        attributes[names + at] = std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    return attributes;
}

// What makes a file the file it is, apart from its bytes.
struct identity {
    mode_t mode = 0;  // kind and permissions
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    std::map<std::string, std::string> attributes;
    bool operator==(const identity&) const = default;
};

std::optional<identity> identity_of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return identity{info.st_mode, info.st_uid, info.st_gid, info.st_nlink, attributes_of(path)};
}

std::ostream& operator<<(std::ostream& out, const identity& id) {
    out << "mode " << std::oct << id.mode << std::dec << " owner " << id.owner << ':' << id.group << " links "
        << id.links << " attributes";
    for (const auto& [name, value] : id.attributes) out << ' ' << name << '(' << value.size() << ')';
    return out;
}

// An access list giving one more user (daemon, 1) read and write, in the form the system keeps
// it as the system.posix_acl_access attribute: a version, then tag, permissions, id per entry.
std::string access_list_bytes() {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    const std::uint32_t entries[][3] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 6, 1}, {0x04, 4, 0xFFFFFFFF},
                                        {0x10, 6, 0xFFFFFFFF}, {0x20, 4, 0xFFFFFFFF}};
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return bytes;
}

// One disk to run the cases on: the test's own folder, or a tmpfs mounted in it. Mounts made by
// a case are taken down with it.
struct disk {
    temp_folder root;
    std::string base;
    std::vector<std::string> mounts;
    std::string skipped;  // why a case cannot be set up here
    ~disk() {
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    }
    std::string mount_tmpfs(const std::string& name, const char* options) {
        const std::string point = base + name;
        fs::create_directories(point);
        if (!running_as_root()) {
            skipped = "needs root: a tmpfs mount";
            return "";
        }
        if (::mount("tmpfs", point.c_str(), "tmpfs", 0, options) != 0) {
            skipped = "no tmpfs mount here: " + std::string(std::strerror(errno));
            return "";
        }
        mounts.push_back(point);
        return point + "/";
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        return root.write(base.substr(root.path().size()) + name, bytes);
    }
    void needs_root(const char* why) {
        if (!running_as_root()) skipped = std::string("needs root: ") + why;
    }
};

struct save_case {
    const char* name;
    bool ordinary;  // saved by the ordinary user (as root; as another user, by that user)
    // Makes the file; answers the path saved to, or sets `skipped`.
    std::function<std::string(disk&)> prepare;
    bool written;              // the new bytes reach the file
    const char* error_part;    // part of the refusal's words
    // The file the bytes land in, when it is not the path saved to; "" for the same.
    std::function<std::string(const std::string&)> landing = {};
    // A further look at the result.
    std::function<void(const std::string&)> check = {};
    int copies_of_the_new_text = 1;  // more than a disk block's worth where the case needs new blocks
};

const std::string old_text = "<p>old text of the page</p>\n";
const std::string new_text = "<p>new text, longer than the old text of the page</p>\n";

std::string chmod_to(const std::string& path, mode_t mode) {
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
    return path;
}

std::string give_to_ordinary_user(const std::string& path) {
    if (running_as_root()) EXPECT_EQ(::chown(path.c_str(), ordinary_uid, ordinary_gid), 0);
    return path;
}

std::string sibling(const std::string& path, const char* name) { return fs::path(path).parent_path() / name; }

const save_case save_cases[] = {
    {"an unusual mode", false, [](disk& d) { return chmod_to(d.write("mode.html", old_text), 0604); }, true, ""},
    {"a team page saved by a member who does not own it", true,
     [](disk& d) {
         d.needs_root("a page owned by another user");
         if (!d.skipped.empty()) return std::string();
         const std::string path = d.write("team/page.html", old_text);
         EXPECT_EQ(::chown(path.c_str(), 0, team_gid), 0);
         chmod_to(path, 0664);
         const std::string folder = fs::path(path).parent_path();
         EXPECT_EQ(::chown(folder.c_str(), 0, team_gid), 0);
         chmod_to(folder, 0775);
         return path;
     },
     true, ""},
    {"an access list", false,
     [](disk& d) {
         const std::string path = chmod_to(d.write("acl.html", old_text), 0644);
         const std::string list = access_list_bytes();
         if (::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
             d.skipped = "this disk keeps no access lists: " + std::string(std::strerror(errno));
         return path;
     },
     true, ""},
    {"an extended attribute", false,
     [](disk& d) {
         const std::string path = d.write("note.html", old_text);
         if (::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0)
             d.skipped = "this disk keeps no user attributes: " + std::string(std::strerror(errno));
         return path;
     },
     true, ""},
    {"a second hard link", false,
     [](disk& d) {
         const std::string path = d.write("linked.html", old_text);
         EXPECT_EQ(::link(path.c_str(), sibling(path, "other name.html").c_str()), 0);
         return path;
     },
     true, "", {},
     [](const std::string& path) { EXPECT_EQ(read_file_bytes(sibling(path, "other name.html")), new_text); }},
    {"a symbolic link", false,
     [](disk& d) {
         const std::string target = d.write("target.html", old_text);
         EXPECT_EQ(::symlink("target.html", sibling(target, "link.html").c_str()), 0);
         return sibling(target, "link.html");
     },
     true, "", [](const std::string& path) { return sibling(path, "target.html"); },
     [](const std::string& path) { EXPECT_TRUE(fs::is_symlink(path)); }},
    {"a symbolic link whose target was deleted", false,
     [](disk& d) {
         const std::string folder = fs::path(d.write("dangling/x", "")).parent_path();
         fs::remove(folder + "/x");
         EXPECT_EQ(::symlink("gone/../gone.html", (folder + "/link.html").c_str()), 0);
         fs::create_directories(folder + "/gone");
         return folder + "/link.html";
     },
     true, "", [](const std::string& path) { return sibling(path, "gone.html"); },
     [](const std::string& path) { EXPECT_TRUE(fs::is_symlink(path)); }},
    {"a writable page in a folder the user may not write", true,
     [](disk& d) {
         const std::string path = give_to_ordinary_user(d.write("locked/page.html", old_text));
         const std::string folder = give_to_ordinary_user(fs::path(path).parent_path());
         chmod_to(folder, 0555);
         return path;
     },
     true, ""},
    {"a new page in a folder the user may not write", true,
     [](disk& d) {
         const std::string folder = give_to_ordinary_user(fs::path(d.write("locked new/x", "")).parent_path());
         fs::remove(folder + "/x");
         chmod_to(folder, 0555);
         return folder + "/page.html";
     },
     false, "You may not write in the folder"},
    {"a file mounted over, whose name may not be renamed over", false,
     [](disk& d) {
         d.needs_root("a bind mount");
         if (!d.skipped.empty()) return std::string();
         const std::string path = d.write("mounted.html", old_text);
         const std::string source = d.write("mounted source.html", old_text);
         if (::mount(source.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
             d.skipped = "no bind mount here: " + std::string(std::strerror(errno));
         else
             d.mounts.push_back(path);
         return path;
     },
     true, ""},
    {"a read-only disk", false,
     [](disk& d) {
         const std::string folder = d.mount_tmpfs("read-only", "size=64k");
         if (folder.empty()) return std::string();
         const std::string path = d.write("read-only/page.html", old_text);
         if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
             d.skipped = "no read-only remount: " + std::string(std::strerror(errno));
         return path;
     },
     false, "is read-only"},
    {"a full disk", false,
     [](disk& d) {
         const std::string folder = d.mount_tmpfs("full", "size=64k");
         if (folder.empty()) return std::string();
         const std::string path = d.write("full/page.html", old_text);
         d.write("full/filler", std::string(256 * 1024, 'f'));  // cut short where the disk ends
         return path;
     },
     false, "is full; the file keeps its old text"},
    {"a second hard link on a disk too full for the new text", false,
     [](disk& d) {
         const std::string folder = d.mount_tmpfs("full and linked", "size=64k");
         if (folder.empty()) return std::string();
         const std::string path = d.write("full and linked/page.html", old_text);
         EXPECT_EQ(::link(path.c_str(), (folder + "other name.html").c_str()), 0);
         d.write("full and linked/filler", std::string(256 * 1024, 'f'));  // cut short where the disk ends
         return path;
     },
     false, "is full; the file holds its old text again", {},
     [](const std::string& path) { EXPECT_EQ(read_file_bytes(sibling(path, "other name.html")), old_text); }, 400},
    {"a named pipe", false,
     [](disk& d) {
         const std::string path = d.write("pipe.html", "");
         fs::remove(path);
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return path;
     },
     false, "is not a file", {}, [](const std::string& path) { EXPECT_TRUE(fs::is_fifo(path)); }},
    {"a character device", false,
     [](disk& d) {
         const std::string path = d.write("device.html", "");
         fs::remove(path);
         // A device node of our own where root may make one; the null device through a link otherwise.
         if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) EXPECT_EQ(::symlink("/dev/null", path.c_str()), 0);
         return path;
     },
     false, "is not a file", {}, [](const std::string& path) { EXPECT_TRUE(fs::is_character_file(path)); }},
    {"a socket", false,
     [](disk& d) {
         const std::string path = d.write("socket.html", "");
         fs::remove(path);
         const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (path.size() >= sizeof address.sun_path) {
             d.skipped = "the folder's path is too long for a socket's name";
         } else {
             std::strcpy(address.sun_path, path.c_str());
             EXPECT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         }
         ::close(listening);  // the socket's name stays
         return path;
     },
     false, "is not a file", {}, [](const std::string& path) { EXPECT_TRUE(fs::is_socket(path)); }},
    {"a folder where the page was", false,
     [](disk& d) {
         const std::string path = d.write("folder.html/inside", "");
         return fs::path(path).parent_path().string();
     },
     false, "is not a file", {}, [](const std::string& path) { EXPECT_TRUE(fs::is_directory(path)); }},
};

void run_case(const save_case& c, disk& d) {
    const std::string path = c.prepare(d);
    if (!d.skipped.empty()) {
        std::cout << "[  SKIPPED ] " << c.name << ": " << d.skipped << '\n';
        d.skipped.clear();
        return;
    }
    const std::string landing = c.landing ? c.landing(path) : path;
    const bool regular = fs::is_regular_file(landing);
    const std::optional<identity> before = identity_of(landing);
    std::string bytes;
    for (int i = 0; i < c.copies_of_the_new_text; ++i) bytes += new_text;
    const save_outcome saved = save_in_child(path, bytes, c.ordinary);
    ASSERT_TRUE(saved.finished) << "the save did not end";
    EXPECT_EQ(saved.ok, c.written) << saved.error;
    if (c.written) {
        EXPECT_EQ(read_file_bytes(landing), bytes);
    } else {
        EXPECT_NE(saved.error.find(c.error_part), std::string::npos) << saved.error;
        if (regular) EXPECT_EQ(read_file_bytes(landing), old_text) << "the old file stays whole";
    }
    if (before) {
        const std::optional<identity> after = identity_of(landing);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*after, *before);
    }
    if (c.check) c.check(path);
    for (const auto& entry : fs::recursive_directory_iterator(d.base))
        EXPECT_FALSE(is_save_temporary(entry.path().filename().string())) << entry.path();
}

TEST(file_replace_identity, a_save_keeps_the_file_what_it_was_or_refuses_with_the_old_file_whole) {
    for (const bool on_tmpfs : {false, true}) {
        for (const save_case& c : save_cases) {
            SCOPED_TRACE(std::string(c.name) + (on_tmpfs ? " on tmpfs" : " on the test folder's disk"));
            disk d;
            ::chmod(d.root.path().c_str(), 0755);  // the ordinary user reaches the files
            d.base = d.root.path();
            if (on_tmpfs) {
                d.base = d.mount_tmpfs("tmpfs", "size=8m,mode=0755");
                if (d.base.empty()) {
                    std::cout << "[  SKIPPED ] " << c.name << " on tmpfs: " << d.skipped << '\n';
                    continue;
                }
            }
            run_case(c, d);
        }
    }
}

}  // namespace
}  // namespace dravik

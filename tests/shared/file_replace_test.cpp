/*
 * Each test saves through write_file_replacing in a temporary folder of its own, then reads back
 * the bytes, the permission bits and often the number of folder entries, so a leftover temporary
 * shows up as well as a wrong page. Two tests look at a save from outside while it runs: one from
 * a watching thread, one by killing a child process. Both depend on timing and so work in rounds.
 * They tell temporaries from pages with is_save_temporary, which has its own test on fixed names.
 */
#include "shared/file_replace.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <random>
#include <thread>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// The mask drops the file kind and keeps the permission, setuid, setgid and sticky bits, so the
// answer compares directly with a value such as 0644. A failed stat is reported and answers 0,
// since the struct starts zeroed.
mode_t mode_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// Counts the folder's direct entries, hidden names included, so a temporary left behind raises the
// number. Subfolders count as one and are not entered.
std::size_t entries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(file_replace, a_new_file_gets_the_usual_permissions) {
    temp_folder folder;
    // The mask belongs to the whole process, so it is pinned here to make the result predictable:
    // 0666 without 022 is 0644. It is put back before the first ASSERT, which could leave the test
    // early.
    const mode_t mask = ::umask(022);
    file_write_result result = write_file_replacing(folder.file("new.html"), "<p>");
    ::umask(mask);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(read_file_bytes(folder.file("new.html")), "<p>");
    EXPECT_EQ(mode_of(folder.file("new.html")), 0644u);  // not the private mode of a temporary file
    EXPECT_EQ(entries(folder.path()), 1u);
}

TEST(file_replace, an_existing_file_keeps_its_permissions) {
    temp_folder folder;
    std::string path = folder.write("page.html", "old");
    // 0604 differs from both the 0644 of a new file and the 0600 of a temporary, so a save that
    // kept either of those would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_TRUE(write_file_replacing(path, "new").ok);
    EXPECT_EQ(read_file_bytes(path), "new");
    EXPECT_EQ(mode_of(path), 0604u);
}

TEST(file_replace, failures_leave_the_old_file_and_no_temporary) {
    temp_folder folder;
    std::string locked = folder.write("locked.html", "keep");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    EXPECT_TRUE(is_read_only_file(locked));
    file_write_result refused = write_file_replacing(locked, "lost");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error_number, EACCES);
    EXPECT_EQ(read_file_bytes(locked), "keep");

    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_EQ(write_file_replacing(folder.file("sub"), "x").error_number, EISDIR);
    EXPECT_EQ(write_file_replacing(folder.file("none/a.html"), "x").error_number, ENOENT);
    // The two entries are locked.html and sub: none of the three refused saves added a name.
    EXPECT_EQ(entries(folder.path()), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("sub")));
}

TEST(file_replace, read_only_means_no_write_permission_for_anyone) {
    temp_folder folder;
    std::string path = folder.write("a.html", "");
    EXPECT_FALSE(is_read_only_file(path));
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    EXPECT_TRUE(is_read_only_file(path));
    // A missing file is not read-only, so the answer alone does not tell that a file exists.
    EXPECT_FALSE(is_read_only_file(folder.file("missing.html")));
}

TEST(file_replace, save_temporaries_are_known_by_their_whole_name) {
    struct name_case {
        const char* name;
        bool temporary;
    };
    // The accepted form is a leading dot, the prefix, exactly 16 lowercase hexadecimal digits and
    // the ending. Fifteen or seventeen characters, capitals or a further extension make it
    // somebody else's file.
    const name_case cases[] = {
        {".dravik-0123456789abcdef.tmp", true},  {".dravik-00000000ffffffff.tmp", true},
        {".dravik-0123456789ABCDEF.tmp", false}, {".dravik-0123456789abcde.tmp", false},
        {".dravik-0123456789abcdefg.tmp", false}, {"dravik-0123456789abcdef.tmp", false},
        {".dravik-0123456789abcdef.tmp.html", false}, {".dravik-.tmp", false},
        {"page.html", false}, {"", false},
    };
    for (const name_case& c : cases) EXPECT_EQ(is_save_temporary(c.name), c.temporary) << c.name;
}

// Watches `folder` from a second thread while a large page is saved over a private file: no
// temporary may ever be readable by anyone but its owner.
TEST(file_replace, the_temporary_is_private_for_the_whole_save) {
    temp_folder folder;
    const std::string page = folder.write("private page.html", "old");
    ASSERT_EQ(::chmod(page.c_str(), 0640), 0);
    // 16 MiB keeps the save writing long enough for the watcher to list the folder meanwhile.
    const std::string big(16u << 20, 'x');
    int temporaries_seen = 0;
    mode_t widest_mode = 0;
    // One sighting is enough; up to 40 rounds allow for saves that the watcher misses.
    for (int round = 0; round < 40 && temporaries_seen == 0; ++round) {
        std::atomic<bool> saving{true};
        std::thread watcher([&] {
            while (saving.load()) {
                std::error_code ec;
                for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec)) {
                    if (!is_save_temporary(entry.path().filename().string())) continue;
                    struct stat info {};
                    // The temporary can be renamed away between the listing and this call, so a
                    // failed stat is simply passed over.
                    if (::stat(entry.path().c_str(), &info) != 0) continue;
                    // Once the target's own mode is applied the rename follows: that moment is no leak.
                    if ((info.st_mode & 07777) == 0640 && static_cast<std::size_t>(info.st_size) == big.size()) continue;
                    ++temporaries_seen;
                    // Bits are gathered with OR, so one loose moment is enough to show: 0600 and
                    // 0640 together give 0640, and the check for 0600 fails.
                    widest_mode |= info.st_mode & 0777;
                }
            }
        });
        const file_write_result written = write_file_replacing(page, big);
        // The flag must fall before the join, or the watcher would loop forever. The join comes
        // before the ASSERT because leaving with a running thread ends the program, and it also
        // makes the plain counters readable here.
        saving = false;
        watcher.join();
        ASSERT_TRUE(written.ok) << written.error;
    }
    // Without a sighting the mode check below would say nothing about temporaries.
    ASSERT_GT(temporaries_seen, 0) << "no save was ever caught while it wrote";
    EXPECT_EQ(widest_mode, 0600u);
    EXPECT_EQ(mode_of(page), 0640u);
}

TEST(file_replace, stale_temporaries_older_than_the_start_go_and_nothing_else) {
    temp_folder folder;
    const std::time_t started = std::time(nullptr);
    const utimbuf long_ago{started - 3600, started - 3600};
    for (const char* name : {".dravik-00000000aaaaaaaa.tmp", ".dravik-00000000bbbbbbbb.tmp", "old.html",
                             ".dravik-notours.tmp"})
        ASSERT_EQ(::utime(folder.write(name, "x").c_str(), &long_ago), 0);
    // This one has the right name but a current time, while old.html and .dravik-notours.tmp are
    // old but have the wrong names; each must stay.
    folder.write(".dravik-00000000cccccccc.tmp", "another editor is saving right now");
    EXPECT_EQ(remove_stale_save_temporaries(folder.path(), started), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder.file(".dravik-00000000aaaaaaaa.tmp")));
    EXPECT_FALSE(std::filesystem::exists(folder.file(".dravik-00000000bbbbbbbb.tmp")));
    EXPECT_TRUE(std::filesystem::exists(folder.file(".dravik-00000000cccccccc.tmp")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("old.html")));
    EXPECT_TRUE(std::filesystem::exists(folder.file(".dravik-notours.tmp")));
    EXPECT_EQ(remove_stale_save_temporaries(folder.file("gone"), started), 0u);
}

// A process killed at a random moment of its saves leaves the old page or the new one whole,
// with its mode, and at most a temporary that only its owner can read.
TEST(file_replace, a_kill_during_a_save_never_leaves_half_a_file_or_a_readable_temporary) {
    temp_folder folder;
    const std::string page = folder.write("page.html", "");
    const std::string old_text(1u << 20, 'o');
    // 1.5 MiB of another letter against 1 MiB of the old, so a cut or mixed page equals neither
    // text.
    const std::string new_text(3u << 19, 'n');
    std::mt19937 random(88);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(write_file_replacing(page, old_text).ok);
        ASSERT_EQ(::chmod(page.c_str(), 0640), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child saves until it is killed and never gets back into the test's own code.
        if (saver == 0) {
            for (;;) (void)write_file_replacing(page, new_text);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Once the child has been waited for, nothing writes to the page or the folder any more.
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        const std::string now = read_file_bytes(page);
        EXPECT_TRUE(now == old_text || now == new_text) << "round " << round << ": " << now.size() << " bytes";
        EXPECT_EQ(mode_of(page), 0640u);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (!is_save_temporary(entry.path().filename().string())) continue;
            const mode_t mode = mode_of(entry.path().string());
            // 0600 while the bytes are being written, 0640 once the page's own mode has been
            // applied but the rename has not happened.
            EXPECT_TRUE(mode == 0600u || mode == 0640u) << std::oct << mode;
            std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace dravik

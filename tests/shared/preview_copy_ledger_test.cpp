/*
 * Tests the list of temporary preview pages, a text file with one line per copy: process id, tab,
 * path. A running program notes a copy when it makes one and removes file and line together; at
 * the next start, copies whose process has ended are deleted. The tests use real files in
 * temporary folders and real child processes, because the clean-up depends on which ids are still
 * running.
 */
#include "shared/preview_copy_ledger.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
long ended_process() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output the child inherited from the test program,
    // which would otherwise run or be printed twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct ledger_fixture : ::testing::Test {
    testing::temp_folder program;
    testing::temp_folder site;
    std::string ledger() const { return preview_copy_ledger_path(program.path()); }
    // Writes the list by its file name, while ledger() asks the tested code for the path. The two
    // must stay the same, or the tests would fill a file that nobody reads.
    void list(const std::string& lines) const { program.write("preview_copies.txt", lines); }
};

TEST_F(ledger_fixture, a_copy_noted_and_removed_leaves_neither_file_nor_line) {
    const std::string first = site.write("temp.html", "a");
    const std::string second = site.write("temp1.html", "b");
    note_preview_copy(program.path(), first);
    // Noting the same copy again must not add a second line.
    note_preview_copy(program.path(), first);
    note_preview_copy(program.path(), second);
    const std::string pid = std::to_string(::getpid());
    EXPECT_EQ(testing::read_file_bytes(ledger()), pid + "\t" + first + "\n" + pid + "\t" + second + "\n");
    // remove_preview_copy empties the string it is given, so it gets a copy and first stays usable
    // for the checks below.
    std::string name = first;
    remove_preview_copy(program.path(), name);
    EXPECT_TRUE(name.empty());
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(testing::read_file_bytes(ledger()), pid + "\t" + second + "\n");
    name = second;
    remove_preview_copy(program.path(), name);
    // When the last line goes, the list file goes with it.
    EXPECT_FALSE(fs::exists(ledger()));
}

TEST_F(ledger_fixture, a_start_removes_what_an_ended_run_left_and_nothing_else) {
    const std::string left = site.write("temp.html", "left by a crash");
    const std::string blank_path = site.write("a folder with blanks/temp1.html", "left too");
    const std::string live = site.write("temp2.html", "a running copy");
    const std::string users = site.write("index.html", "the user's page");
    const std::string ended = std::to_string(ended_process());
    // Two copies of an ended process, one of this running process, then two broken lines: one
    // without a tab and one with no process id. The broken lines vanish from the list, but the
    // page named in the last one must survive.
    list(ended + "\t" + left + "\n" + ended + "\t" + blank_path + "\n" + std::to_string(::getpid()) + "\t" + live +
         "\nnot a line\n\t" + users + "\n");
    remove_leftover_preview_copies(program.path());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_FALSE(fs::exists(blank_path));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(users));
    EXPECT_EQ(testing::read_file_bytes(ledger()), std::to_string(::getpid()) + "\t" + live + "\n");
}

TEST_F(ledger_fixture, a_run_that_ended_but_was_not_yet_reaped_counts_as_ended) {
    const std::string left = site.write("temp.html", "left by a crash");
    const pid_t zombie = ::fork();
    if (zombie == 0) ::_exit(0);
    // Waits for the end without reaping: the process has ended and still has its id.
    siginfo_t ended{};
    // WNOWAIT leaves the child unreaped, so its id still exists and a bare kill(pid, 0) would
    // succeed. The clean-up has to look closer to see that the process has ended.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
    list(std::to_string(zombie) + "\t" + left + "\n");
    remove_leftover_preview_copies(program.path());
    ::waitpid(zombie, nullptr, 0);
    EXPECT_FALSE(fs::exists(left));
}

TEST_F(ledger_fixture, no_list_is_nothing_to_do) {
    remove_leftover_preview_copies(program.path());
    EXPECT_FALSE(fs::exists(ledger()));
}

}  // namespace
}  // namespace dravik

/*
 * Checks that shell_open starts a program from its path and returns false for one that cannot
 * start. The tests write their own files into temporary folders, and the script that should run
 * leaves a file beside itself as proof.
 */
#include "platform/ui/shell_open.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>

#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

std::string write_program(const testing::temp_folder& folder, const std::string& name, const std::string& body) {
    const std::string path = folder.write(name, body);
    // Adds to the rights the file already has; without the execute right the script could not be
    // started.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    return path;
}

// A folder whose name a shell would split or expand: the program is started from its path alone.
TEST(shell_open, a_program_in_a_folder_with_blanks_and_shell_characters_starts) {
    testing::temp_folder folder;
    const std::string program =
        write_program(folder, "Program Files $HOME 'x'/HVAreaweave.exe", "#!/bin/sh\necho started > \"$0.ran\"\n");
    ASSERT_TRUE(shell_open(program));
    EXPECT_TRUE(dravik::testing::wait_until([&] { return fs::exists(program + ".ran"); }));
}

TEST(shell_open, a_program_that_will_not_start_or_a_missing_one_is_refused_quietly) {
    testing::temp_folder folder;
    // The literal is split because a hex escape would also swallow the E as a digit.
    const std::string broken = write_program(folder, "aw/HVAreaweave.exe", "\x7F" "ELF not really");
    EXPECT_FALSE(shell_open(broken));
    EXPECT_FALSE(shell_open(folder.file("none/HVAreaweave.exe")));
    EXPECT_FALSE(shell_open("no address at all"));
}

}  // namespace
}  // namespace dravik

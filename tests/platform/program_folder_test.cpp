/*
 * Checks which folder resolve_program_folder settles on, and what it copies there, by building
 * real folders on disk. The call takes, in order, the folder named by the variable, the
 * executable's folder, a flag that must be true for that folder to be used, the user's folder and
 * the folder to seed it from. A variable that is set decides alone, even when it leads to an
 * error. Otherwise the executable's folder needs both the flag and a configuration, and the user's
 * folder comes last. A resolved folder ends in a slash.
 */
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

TEST(program_folder, variable_wins_when_set) {
    temp_folder home, exe;
    exe.write("configuration/pref.xml", "<EDITOR_PREF/>");
    program_folder_result r = resolve_program_folder({home.path(), exe.path(), true, "", ""});
    EXPECT_EQ(r.folder, home.path());
    EXPECT_EQ(r.error, "");
}

TEST(program_folder, variable_naming_a_missing_folder_is_reported_with_the_path) {
    program_folder_result r = resolve_program_folder({"/nonexistent/dravik", "", false, "", ""});
    // A variable that is set but useless gives an empty folder and an error; the error shows the
    // path with the slash already added.
    EXPECT_EQ(r.folder, "");
    EXPECT_EQ(r.error, "The program folder could not be found or written: /nonexistent/dravik/");
}

TEST(program_folder, executable_folder_with_configuration) {
    temp_folder exe;
    exe.write("configuration/pref.xml", "x");
    std::string folder = exe.path().substr(0, exe.path().size() - 1);  // without the slash
    EXPECT_EQ(resolve_program_folder({"", folder, true, "/nonexistent", ""}).folder, exe.path());
}

TEST(program_folder, read_only_install_seeds_the_user_folder) {
    temp_folder exe, user;
    exe.write("configuration/pref.xml", "installed");
    exe.write("basic/blank.html", "<html></html>");
    std::string user_folder = user.file("dravik");
    // The configuration is there, so the false flag alone sends the program to the user's folder.
    program_folder_result r = resolve_program_folder({"", exe.path(), false, user_folder, exe.path()});
    EXPECT_EQ(r.folder, user_folder + "/");
    EXPECT_EQ(read_file_bytes(user_folder + "/configuration/pref.xml"), "installed");
    EXPECT_EQ(read_file_bytes(user_folder + "/basic/blank.html"), "<html></html>");
}

TEST(program_folder, seeding_keeps_the_users_own_files) {
    temp_folder installed, user;
    installed.write("configuration/pref.xml", "factory");
    installed.write("configuration/Menu1.xml", "menus");
    user.write("dravik/configuration/pref.xml", "mine");
    program_folder_result r = resolve_program_folder({"", "/nonexistent", false, user.file("dravik"), installed.path()});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(read_file_bytes(user.file("dravik/configuration/pref.xml")), "mine");
    EXPECT_EQ(read_file_bytes(user.file("dravik/configuration/Menu1.xml")), "menus");
}

// A shared install another user ran first holds that user's private preview copies: a first start
// seeds without them, even where it may not read them.
TEST(program_folder, seeding_leaves_out_the_users_private_preview_folders) {
    temp_folder installed, user;
    installed.write("configuration/pref.xml", "factory");
    installed.write("previews-0/4242-1-0.html", "<p>another user's unsaved page</p>");
    // With mode 0 an ordinary user cannot list the folder, so a copy that tried to enter it would
    // fail and leave something in r.error.
    ASSERT_EQ(::chmod(installed.file("previews-0").c_str(), 0), 0);
    program_folder_result r = resolve_program_folder({"", "/nonexistent", false, user.file("dravik"), installed.path()});
    ::chmod(installed.file("previews-0").c_str(), 0700);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.folder, user.file("dravik") + "/");
    EXPECT_EQ(read_file_bytes(user.file("dravik/configuration/pref.xml")), "factory");
    EXPECT_FALSE(std::filesystem::exists(user.file("dravik/previews-0")));
}

TEST(program_folder, executable_folder_without_configuration_falls_back) {
    temp_folder exe, user;
    // Here the flag is true and the missing configuration alone causes the fallback.
    program_folder_result r = resolve_program_folder({"", exe.path(), true, user.file("d"), ""});
    EXPECT_EQ(r.folder, user.file("d") + "/");
}

}  // namespace
}  // namespace dravik

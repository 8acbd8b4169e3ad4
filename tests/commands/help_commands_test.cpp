/*
 * Checks that the help commands hand the right page to a callback that stands for the desktop. The
 * callback records what it is given, so no browser is started.
 */
#include "commands/help_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace dravik {
namespace {

TEST(help_commands, each_page_goes_to_the_desktop_and_a_refusal_shows_nothing) {
    command_registry commands;
    std::vector<std::string> opened;
    // The desktop refuses everything; the commands go on without a word (they have no prompts).
    register_help_commands(commands, DRAVIK_PROGRAM_DATA, [&](const std::string& page) {
        opened.push_back(page);
        return false;
    });
    // The run order fixes the order of the recorded pages, which are compared as one list.
    for (const char* name : {"mnuhelp_click", "mnu_help_website_click", "mnu_help_buy_click", "mnu_help_forum_click"})
        commands.run(name);
    const std::string help = std::string(DRAVIK_PROGRAM_DATA) + "/helpfile/index.html";
    EXPECT_EQ(opened, (std::vector<std::string>{help, "https://www.example.com/", "https://www.example.com/buy/",
                                                "https://www.example.com/forum/"}));
    // The path is also looked up on disk, so moving or renaming the help page fails here.
    EXPECT_TRUE(std::filesystem::is_regular_file(help)) << "the help page ships with the program";
}

TEST(help_commands, a_program_folder_ending_with_a_slash_gets_no_second_one) {
    command_registry commands;
    std::string opened;
    // The folder need not exist: the path is only put together and passed on.
    register_help_commands(commands, "/opt/dravik/", [&](const std::string& page) {
        opened = page;
        return true;
    });
    commands.run("mnuhelp_click");
    EXPECT_EQ(opened, "/opt/dravik/helpfile/index.html");
}

}  // namespace
}  // namespace dravik

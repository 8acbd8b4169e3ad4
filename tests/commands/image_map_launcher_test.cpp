/*
 * Checks the command that starts the image-map program from the folder kept in the settings. The
 * fixture registers it with two callbacks, one to open a path and one for the folder dialog, and
 * both write to a single log. Each test stores a folder or none, runs the command and compares the
 * log and the messages asked.
 */
#include "commands/image_map_launcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct image_map_command_test : ::testing::Test {
    // Declared first because the settings file lies in it; members are destroyed in reverse order,
    // so the folder outlasts the store.
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts ui;
    command_registry commands;
    std::vector<std::string> log;  // "open <path>" and "dialog", in order

    void SetUp() override {
        // The desktop refuses to start the program: the command says nothing of it.
        register_image_map_command(commands, {settings, ui,
                                              [this](const std::string& path) {
                                                  log.push_back("open " + path);
                                                  return false;
                                              },
                                              [this] { log.push_back("dialog"); }});
    }
    // A file with any content will do, as the open callback only logs the path. The folder is
    // returned without a final slash.
    std::string installed_folder() {
        folder.write("aw/HVAreaweave.exe", "program");
        return folder.file("aw");
    }
};

TEST_F(image_map_command_test, a_stored_folder_with_the_program_starts_it_with_or_without_its_final_slash) {
    const std::string installed = installed_folder();
    // Both spellings must give the same path, with one slash before the program name.
    for (const std::string& stored : {installed, installed + "/"}) {
        log.clear();
        settings.set("Startup", "Areaweave_Path", stored);
        commands.run("mnuareaweave_click");
        EXPECT_EQ(log, (std::vector<std::string>{"open " + installed + "/HVAreaweave.exe"})) << stored;
    }
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(image_map_command_test, no_stored_folder_asks_for_it) {
    commands.run("mnuareaweave_click");
    EXPECT_EQ(log, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(image_map_command_test, a_stored_folder_without_the_program_is_told_and_then_asked_for) {
    // This folder is never created, so the program cannot be in it.
    const std::string stored = folder.file("none dir");
    settings.set("Startup", "Areaweave_Path", stored);
    ui.answer_message(message_answer::ok);
    commands.run("mnuareaweave_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "The image-map program was not found in " + stored + ". Please choose its folder.");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    // No "open" entry: the command goes on to the dialog without trying to start anything.
    EXPECT_EQ(log, std::vector<std::string>{"dialog"});
}

}  // namespace
}  // namespace dravik

/*
 * Tests the command that starts an outside program, waits for an image path to turn up in the
 * settings file and passes it to the "insimg" dialog. The program is a small shell script, and the
 * dialog inserts an img tag for its first parameter and accepts itself. Command and script meet
 * only in the store file: the command puts a "no answer" marker there before the start, the script
 * may overwrite it, and the command acts on what it then finds. browser() or make_command() has to
 * come before picture(), since they create the registry that picture() runs in.
 */
#include "commands/ui/image_browser_command.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <filesystem>

#include "commands/command_fixture.h"

namespace dravik::testing {
namespace {

// The outside image browser stood in by a shell script: it keeps a copy of the store as it found
// it, then does what `body` says.
struct image_browser_test : command_fixture {
    std::string store_path;
    std::unique_ptr<settings_store> store;
    dialog_interface dialogs{nullptr, ui};
    std::unique_ptr<image_browser_command> command;
    std::vector<std::string> shown_log;
    // Declared after `command`, so the registry is destroyed before the command that was built
    // with it.
    std::unique_ptr<command_registry> own;

    void SetUp() override {
        command_fixture::SetUp();
        store_path = folder.path() + "dravik.ini";
        store = std::make_unique<settings_store>(store_path);
        // A leftover answer from an earlier run, synced to disk so that the script's copy would
        // show it if the command failed to replace it.
        store->set(image_answer_section, image_answer_key, "/old/choice.png");
        store->sync();
        dialogs.register_dialog("insimg", [this](QWidget* owner, const dialog_parameters& set) -> QWidget* {
            auto* dialog = new QDialog(owner);
            for (const dialog_parameter& p : set) shown_log.push_back(p.name + "=" + p.value);
            // The insertion runs once the dialog's event loop is going. The path is copied into
            // the lambda because `set` is a reference that need not last until then.
            QTimer::singleShot(0, dialog, [this, dialog, path = set.at(0).value] {
                insert_markup(*documents, hand_over, "<img src=\"" + path + "\">");
                dialog->accept();
            });
            return dialog;
        });
    }
    // The command over the program at `program`, in a registry of its own.
    void make_command(const std::string& program, std::chrono::milliseconds limit = std::chrono::minutes(10)) {
        // The registry is replaced first, so on a repeated call the old one is gone before its
        // command is destroyed.
        own = std::make_unique<command_registry>();
        command = std::make_unique<image_browser_command>(
            image_browser_services{*documents, hand_over, dialogs, *store, ui, program, limit}, *own);
    }
    void browser(const std::string& body, std::chrono::milliseconds limit = std::chrono::minutes(10)) {
        // The copy is made before `body` runs, so at_start.ini holds what the command had left in
        // the store when it started the program.
        const std::string script = folder.write("browse_images", "#!/bin/sh\ncp '" + store_path + "' '" +
                                                                     folder.path() + "at_start.ini'\n" + body + "\n");
        // The script is started as a program, so it needs the execute permission.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        make_command(script, limit);
    }
    void picture() { own->run("mnu_insert_picture_visual_click"); }
    std::string answer_line(const std::string& value) {
        // The doubled backslashes leave \n for the shell's printf, which turns it into line
        // breaks; the redirection replaces the whole file. The value sits inside a single-quoted
        // printf format, so it must contain neither a quote nor a percent sign.
        return "printf '[Temp]\\nSELECTED_IMAGE=" + value + "\\n' > '" + store_path + "'";
    }
    std::string found_at_start() {
        settings_store copy(folder.path() + "at_start.ini");
        return copy.get(image_answer_section, image_answer_key);
    }
};

TEST_F(image_browser_test, a_chosen_image_goes_through_the_image_dialog_as_one_step) {
    browser(answer_line("/pics/a.png"));
    open("<p>|</p>");
    picture();
    EXPECT_EQ(found_at_start(), no_image_answer) << "an earlier answer is never taken";
    EXPECT_EQ(shown_log, (std::vector<std::string>{"cmb_img_file=/pics/a.png"}));
    EXPECT_EQ(text(), "<p><img src=\"/pics/a.png\"></p>");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack().back().comcaption, "Insert Picture");
    EXPECT_EQ(hand_over.picked_image_path, "/pics/a.png");
    // One snapshot and one step, although the insertion itself happened in a dialog opened by the
    // command.
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Picture", "step"}));
    EXPECT_TRUE(ui.asked().empty());
    undo();
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(image_browser_test, a_cancel_an_empty_answer_or_a_silent_browser_insert_nothing) {
    struct answer_case {
        std::string body;
        const char* told;  // nullptr: nothing told
    };
    // The cancel value and the empty string are both answers, so they end quietly. "exit 0" leaves
    // the marker in place, which means no answer at all, and that is told.
    const answer_case cases[] = {
        {answer_line(image_cancelled), nullptr},
        {answer_line(""), nullptr},
        {"exit 0", "The image browser closed without choosing an image."},
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.body);
        // Assigning to the same object empties the list of questions for each case, while
        // `dialogs` and the command keep using the `ui` they were given.
        ui = scripted_prompts();
        if (c.told) ui.answer_message(message_answer::ok);
        browser(c.body);
        open("<p>|</p>");
        picture();
        EXPECT_TRUE(shown_log.empty());
        EXPECT_EQ(text(), "<p></p>");
        EXPECT_TRUE(undo_stack().empty());
        // The macro records its snapshot and step even when nothing is inserted.
        EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Picture", "step"}));
        ASSERT_EQ(ui.asked().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(ui.asked()[0].text, c.told);
        }
    }
}

TEST_F(image_browser_test, a_missing_browser_ends_the_wait_with_a_message) {
    // The folder "nowhere" is never made, so the start itself fails and the default limit of ten
    // minutes must not be waited out.
    make_command(folder.path() + "nowhere/browse_images");
    ui.answer_message(message_answer::ok);
    open("<p>|</p>");
    picture();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_NE(ui.asked()[0].text.find("could not be started"), std::string::npos) << ui.asked()[0].text;
    EXPECT_TRUE(shown_log.empty());
    EXPECT_TRUE(undo_stack().empty());
}

TEST_F(image_browser_test, the_command_run_again_during_its_wait_does_nothing_and_the_wait_has_a_limit) {
    // The script sleeps for 30 seconds against a limit of 600 milliseconds, so only the limit can
    // end this wait.
    browser("sleep 30", std::chrono::milliseconds(600));
    ui.answer_message(message_answer::ok);
    open("<p>|</p>");
    // Posted before the first run, the second one is taken by the first round of the wait's own
    // event loop, so it always arrives while the first is still waiting, however slow the machine.
    bool ran_again = false;
    // The timer's context: it goes at the end of the test, so a late call could not touch the
    // locals captured by reference.
    QObject alive;
    QTimer::singleShot(0, &alive, [&] {
        picture();
        ran_again = true;
    });
    picture();
    EXPECT_TRUE(ran_again);
    // Two runs but a single snapshot and step: the second run returns before it records anything.
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Picture", "step"}));
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "The image browser gave no answer in time; nothing was inserted.");
    EXPECT_TRUE(undo_stack().empty());
}

}  // namespace
}  // namespace dravik::testing

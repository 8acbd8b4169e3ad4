/*
 * Runs the Tools command that starts an external program from a stored folder, and the dialog that
 * asks for that folder. The settings carry the folder from the dialog to the command, and the
 * desktop-open function is replaced by one that records paths, so no program really starts. The
 * dialog is modal and holds up commands.run() until it closes, so what a test does in it has to be
 * queued with on_dialog() beforehand. Message and folder prompts are answered from the scripted
 * queue in the same way.
 */
#include "tools/ui/frm_areaweave_path.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The Tools command over a dialog interface, the real dialog registered with it unless a test
// takes it away.
struct launcher_test : ::testing::Test {
    // Members are initialised in the order they are declared: settings takes its file path from
    // folder, and dialogs takes owner and ui, so these have to stand first.
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts ui;
    QWidget owner;
    dialog_interface dialogs{&owner, ui};
    command_registry commands;
    std::vector<std::string> opened;
    bool dialog_shown = false;

    // Dialog and command get the same recording function, so opened holds a start whichever of the
    // two made it. It returns true to report that the start succeeded.
    void register_both() {
        const desktop_open open = [this](const std::string& path) {
            opened.push_back(path);
            return true;
        };
        register_image_map_dialog(dialogs, settings, ui, [] { return dialog_look{}; }, open);
        register_command(open);
    }
    void register_command(const desktop_open& open) {
        register_image_map_command(commands, {settings, ui, open, [this] {
                                                  dialogs.show(areaweave_dialog, areaweave_dialog_caption,
                                                               dialog_showing::modal);
                                              }});
    }
    // Once the dialog is up, runs `act` on it.
    void on_dialog(std::function<void(QDialog&)> act) {
        // A timer of zero fires once an event loop runs, which here is the loop of the modal
        // dialog, so this has to be called before the command. A failed ASSERT leaves the lambda
        // and not the test, which is why tests check dialog_shown afterwards to know that act was
        // reached.
        QTimer::singleShot(0, [this, act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->objectName(), QStringLiteral("frm_areaweave_path"));
            dialog_shown = true;
            act(*dialog);
        });
    }
    static void type_and_press(QDialog& dialog, const std::string& typed, const char* button) {
        dialog.findChild<QLineEdit*>(QStringLiteral("txt_areaweave"))->setText(QString::fromStdString(typed));
        dialog.findChild<QPushButton*>(QString::fromUtf8(button))->click();
    }
    // The file only has to exist under the expected name, its content does not matter. The missing
    // final "/" lets the tests see that the separator is added when the program path is built.
    std::string installed_folder() {
        folder.write("install/HVAreaweave.exe", "program");
        return folder.file("install");  // typed without its final "/"
    }
};

TEST_F(launcher_test, without_a_stored_folder_the_dialog_stores_it_as_typed_and_starts_the_program) {
    register_both();
    const std::string typed = installed_folder();
    on_dialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Halvern Software Areaweave installation directory"));
        EXPECT_TRUE(dialog.isModal());
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("For example : /opt/HVAreaweave/"))) << "a Linux example";
        type_and_press(dialog, typed, "cmd_ok");
    });
    commands.run("mnuareaweave_click");
    EXPECT_TRUE(dialog_shown);
    // The setting keeps the folder exactly as typed, without a slash, while the opened path has
    // one put in before the program name.
    EXPECT_EQ(settings.get("Startup", "Areaweave_Path"), typed);
    EXPECT_EQ(opened, (std::vector<std::string>{typed + "/HVAreaweave.exe"}));

    // From now on the program starts at once.
    dialog_shown = false;
    // No on_dialog() is queued for this run: the stored folder is enough, and the second entry in
    // opened shows that the program was started again.
    commands.run("mnuareaweave_click");
    EXPECT_FALSE(dialog_shown);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(launcher_test, cancel_stores_nothing_and_starts_nothing) {
    register_both();
    // The typed folder does hold the program, so Cancel is the one reason why nothing is stored or
    // started.
    on_dialog([&](QDialog& dialog) { type_and_press(dialog, installed_folder(), "cmd_cancel"); });
    commands.run("mnuareaweave_click");
    EXPECT_TRUE(dialog_shown);
    EXPECT_FALSE(settings.contains("Startup", "Areaweave_Path"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(launcher_test, a_stored_folder_without_the_program_is_told_and_the_dialog_asks_again) {
    register_both();
    // The temporary folder exists but has no program directly in it. Two answers are queued
    // because the same message comes twice, first from the command on the stored folder and then
    // from OK in the dialog.
    settings.set("Startup", "Areaweave_Path", folder.path());
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    on_dialog([&](QDialog& dialog) {
        // OK on a folder without the program: told again, the dialog stays for another folder.
        type_and_press(dialog, folder.path(), "cmd_ok");
        EXPECT_TRUE(dialog.isVisible());
        // The dialog is still open after the refused OK, so it has to be closed here or
        // commands.run() would not return.
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_cancel"))->click();
    });
    commands.run("mnuareaweave_click");
    EXPECT_TRUE(dialog_shown);
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked()[0].text,
              "The image-map program was not found in " + folder.path() + ". Please choose its folder.");
    EXPECT_EQ(ui.asked()[1].text, ui.asked()[0].text);
    EXPECT_TRUE(opened.empty());
}

TEST_F(launcher_test, browse_fills_the_box_and_a_cancelled_folder_dialog_leaves_it) {
    register_both();
    const std::string typed = installed_folder();
    // The first answer ends in "/", unlike the folder typed in the other tests, so the path
    // checked at the end also shows that no second slash is added. The nullopt stands for a
    // cancelled folder dialog and must leave the box as it was.
    ui.answer_folder(typed + "/").answer_folder(std::nullopt);
    on_dialog([&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txt_areaweave"));
        auto* browse = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
        browse->click();
        EXPECT_EQ(box->text().toStdString(), typed + "/");
        browse->click();
        EXPECT_EQ(box->text().toStdString(), typed + "/");
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_ok"))->click();
    });
    commands.run("mnuareaweave_click");
    EXPECT_EQ(opened, (std::vector<std::string>{typed + "/HVAreaweave.exe"}));
}

TEST_F(launcher_test, without_the_dialog_registered_the_command_says_it_is_not_available_yet) {
    // With no dialog registered under that name, showing it turns into an information box that
    // quotes the caption, and the command still returns normally.
    register_command([](const std::string&) { return true; });
    ui.answer_message(message_answer::ok);
    commands.run("mnuareaweave_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "\"Select Halvern Software Areaweave installation directory\" is not available yet.");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::information);
}

}  // namespace
}  // namespace dravik

#include "tools/ui/frm_areaweave_path.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct launcher_test : ::testing::Test {
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts ui;
    std::vector<std::string> opened;
    // The desktop refuses to start the program: the command says nothing of it.
    image_map_launch_services services{settings, ui, {}, [this](const std::string& path) {
                                           opened.push_back(path);
                                           return false;
                                       }};
    bool dialog_shown = false;

    // Once the dialog is up, runs `act` on it.
    void on_dialog(std::function<void(QDialog&)> act) {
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
    std::string installed_folder() {
        folder.write("install/HVAreaweave.exe", "program");
        return folder.file("install");  // typed without its final "/"
    }
};

TEST_F(launcher_test, without_a_stored_folder_the_dialog_stores_it_as_typed_and_starts_the_program) {
    const std::string typed = installed_folder();
    on_dialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Halvern Software Areaweave installation directory"));
        type_and_press(dialog, typed, "cmd_ok");
    });
    mnuareaweave_click(nullptr, services);
    EXPECT_TRUE(dialog_shown);
    EXPECT_EQ(settings.get("Startup", "Areaweave_Path"), typed);
    EXPECT_EQ(opened, (std::vector<std::string>{typed + "/HVAreaweave.exe"}));

    // From now on the program starts at once.
    dialog_shown = false;
    mnuareaweave_click(nullptr, services);
    EXPECT_FALSE(dialog_shown);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(launcher_test, cancel_stores_nothing_and_starts_nothing) {
    on_dialog([&](QDialog& dialog) { type_and_press(dialog, installed_folder(), "cmd_cancel"); });
    mnuareaweave_click(nullptr, services);
    EXPECT_TRUE(dialog_shown);
    EXPECT_FALSE(settings.contains("Startup", "Areaweave_Path"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(launcher_test, a_stored_folder_without_the_program_is_told_and_the_dialog_asks_again) {
    settings.set("Startup", "Areaweave_Path", folder.path());
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    on_dialog([&](QDialog& dialog) {
        // OK on a folder without the program: told again, the dialog stays for another folder.
        type_and_press(dialog, folder.path(), "cmd_ok");
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_cancel"))->click();
    });
    mnuareaweave_click(nullptr, services);
    EXPECT_TRUE(dialog_shown);
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked()[0].text,
              "The image-map program was not found in " + folder.path() + ". Please choose its folder.");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    EXPECT_TRUE(opened.empty());
}

TEST_F(launcher_test, a_stored_folder_with_the_program_starts_it_at_once_with_or_without_its_final_slash) {
    const std::string installed = installed_folder();
    for (const std::string& stored : {installed, installed + "/"}) {
        opened.clear();
        settings.set("Startup", "Areaweave_Path", stored);
        mnuareaweave_click(nullptr, services);
        EXPECT_FALSE(dialog_shown) << stored;
        EXPECT_EQ(opened, (std::vector<std::string>{installed + "/HVAreaweave.exe"})) << stored;
    }
    EXPECT_TRUE(ui.asked().empty()) << "a program that would not start is not told";
}

TEST_F(launcher_test, browse_fills_the_box_and_a_cancelled_folder_dialog_leaves_it) {
    const std::string typed = installed_folder();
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
    mnuareaweave_click(nullptr, services);
    EXPECT_EQ(opened, (std::vector<std::string>{typed + "/HVAreaweave.exe"}));
}

}  // namespace
}  // namespace dravik

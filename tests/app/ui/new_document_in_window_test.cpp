// File > New in the main window: the New dialog it opens, the page it creates, and the encoding
// the new page keeps for its first save; and the New Site dialog the window's dialogs know by name.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "commands/ui/dialog_interface.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "templates/ui/new_doc.h"
#include "templates/ui/new_site.h"

namespace dravik {
namespace {

// Lets a test play the user in the New dialog: the callback given to file_new() runs while the
// dialog is open and uses pick() and ok() on it.
struct new_document_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    open_documents& documents() { return window.documents_area().documents(); }
    // File > New from the menu, with `user` doing what the user does in the dialog.
    void file_new(std::function<void(new_doc&)> user) {
        bool shown = false;
        // Queued for the event loop, because the trigger() below does not return while the modal
        // dialog is open; the dialog's own loop then runs this.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<new_doc*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, so `shown` stays false and the check at the
            // end of file_new() fails as well.
            ASSERT_NE(dialog, nullptr);
            shown = true;
            user(*dialog);
            // Rejects a dialog that the callback left open, since trigger() would otherwise never
            // come back. A callback that does not confirm is thus the same as Cancel.
            if (dialog->isVisible()) dialog->reject();
        });
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        // Goes through the menu's action instead of the command's name, so the link from the menu
        // item to the dialog is tested too.
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnunew"))->trigger();
        EXPECT_TRUE(shown);
    }
    static void pick(QListWidget& list, const char* text) {
        // front() needs a match, so the exact text has to be in the list already.
        list.setCurrentItem(list.findItems(QString::fromUtf8(text), Qt::MatchExactly).front());
    }
    static void ok(new_doc& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdokbasic"))->click(); }
};

TEST_F(new_document_in_window, file_new_opens_the_chosen_frameset_in_a_new_tab_and_cancel_opens_nothing) {
    ASSERT_EQ(documents().code_window_col().size(), 1u);
    file_new([](new_doc& dialog) {
        // The choice in the first list comes before its variant in the second; together they lead
        // to basic/framesets/left.html.
        pick(dialog.lstnewbasic(), "Frameset");
        pick(dialog.lstboptions(), "Left");
        ok(dialog);
    });
    ASSERT_EQ(documents().code_window_col().size(), 2u);
    // The index counts from one: with two documents open, the new one is number 2.
    EXPECT_EQ(documents().current_doc_index(), 2);
    EXPECT_EQ(documents().shown_document()->FILENAME, "Untitiled-2.html");
    EXPECT_TRUE(documents().shown_document()->new_doc);
    EXPECT_EQ(editor().text(), testing::read_file_bytes(program.folder() + "basic/framesets/left.html"));

    file_new([](new_doc& dialog) { pick(dialog.lstnewbasic(), "Blank HTML Page"); });
    file_new([](new_doc& dialog) {
        pick(dialog.lstnewbasic(), "Blank HTML Page");
        // Here the dialog closes itself, so it is no longer visible and file_new() has nothing
        // left to reject. The call before this one takes the other way out.
        dialog.close();
    });
    EXPECT_EQ(documents().code_window_col().size(), 2u) << "Cancel and the close box open nothing";
}

TEST_F(new_document_in_window, a_windows_1252_template_shows_its_accents_and_saves_back_in_its_encoding) {
    const std::string page = "<p>caf\xe9 cr\xe8me</p>\r\n";
    // Written after the window was built, so the template can be listed only if the folder is read
    // when the dialog opens.
    program.home.write("basic/templates/accents.html", page);
    file_new([](new_doc& dialog) {
        pick(dialog.lstsites(), "accents");
        ok(dialog);
    });
    // The editor holds UTF-8: the one byte E9 of the template becomes C3 A9, and E8 becomes C3 A8.
    // Saving has to turn each pair back into its single byte.
    EXPECT_EQ(editor().text(), "<p>caf\xc3\xa9 cr\xc3\xa8me</p>\r\n");
    const std::string saved = folder.file("saved.html");
    prompts.answer_save(saved);
    window.commands().run("mnusaveas_click");
    EXPECT_EQ(testing::read_file_bytes(saved), page) << "written back in Windows-1252, byte for byte";
}

TEST_F(new_document_in_window, a_template_named_with_dots_blanks_and_accents_is_added_opened_and_removed) {
    // The dot is the awkward part: ".2 caf\xc3\xa9" could be taken for a file extension and cut
    // off.
    const std::string name = "v1.2 caf\xc3\xa9";
    const std::string source = folder.write("chosen page.html", "<p>from the template</p>");
    // Adding asks for the name first and for the source file second. The two names differ on
    // purpose, because the copy has to be stored under the typed one.
    prompts.answer_input(name).answer_open(source);
    file_new([](new_doc& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_add_template"))->click();
    });
    const std::string file = program.folder() + "basic/templates/" + name + ".html";
    EXPECT_EQ(testing::read_file_bytes(file), "<p>from the template</p>");

    file_new([&name](new_doc& dialog) {
        ASSERT_EQ(dialog.lstsites().count(), 1);
        // The list shows the name without its ".html" but keeps the dot inside it.
        EXPECT_EQ(dialog.lstsites().item(0)->text().toStdString(), name);
        pick(dialog.lstsites(), name.c_str());
        ok(dialog);
    });
    EXPECT_EQ(documents().code_window_col().size(), 2u);
    EXPECT_EQ(std::string(editor().text()), "<p>from the template</p>");
    // The two are the name and the file asked for when the template was added; opening it must not
    // add a third.
    EXPECT_EQ(prompts.asked().size(), 2u) << "no error on opening it";

    // Used in this order: the first click on remove gets No, the second gets Yes.
    prompts.answer_message(message_answer::no).answer_message(message_answer::yes);
    file_new([&name](new_doc& dialog) {
        pick(dialog.lstsites(), name.c_str());
        QPushButton* remove = dialog.findChild<QPushButton*>(QStringLiteral("cmd_remove_template"));
        remove->click();
        EXPECT_EQ(dialog.lstsites().count(), 1) << "No keeps it";
        remove->click();
        EXPECT_EQ(dialog.lstsites().count(), 0);
    });
    EXPECT_EQ(prompts.asked().back().text, "Delete the template \"" + name + "\"?");
    EXPECT_FALSE(std::filesystem::exists(file));
    // No answer is left over, so both clicks did ask.
    EXPECT_EQ(prompts.unanswered(), 0u);
}

TEST_F(new_document_in_window, the_new_site_dialog_is_shown_by_its_name_and_writes_the_site_list) {
    // Modeless, so show() returns at once and the test can work on the dialog directly, without a
    // queued callback.
    ASSERT_EQ(window.dialogs().show("new_site", "New Site", dialog_showing::modeless), dialog_outcome::shown);
    auto* dialog = qobject_cast<new_site*>(window.dialogs().open_window("new_site"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Site"));
    // There is one window per name: asking for it again brings the open one forward instead of
    // making a second.
    EXPECT_EQ(window.dialogs().show("new_site", "New Site", dialog_showing::modeless), dialog_outcome::brought_forward);
    dialog->findChild<QLineEdit*>(QStringLiteral("txtsitename"))->setText(QStringLiteral("Mine"));
    dialog->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    // Confirming closes the dialog, and its name no longer leads to a window.
    EXPECT_EQ(window.dialogs().open_window("new_site"), nullptr);
    // Compared as a whole: fields left blank in the dialog are written as empty attributes, not
    // left out.
    EXPECT_EQ(testing::read_file_bytes(program.folder() + "configuration/sites.xml"),
              "<sites><site site_name=\"Mine\" site_folder=\"\" ftp_site=\"\" ftp_user=\"\" ftp_password=\"\" "
              "ftp_prompt=\"0\"/></sites>");
}

}  // namespace
}  // namespace dravik

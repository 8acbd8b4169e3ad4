// A page whose name is not UTF-8 is found in the file dialog the user sees, opened, saved, saved
// under another such name and reloaded by its own bytes, and nothing else is written beside it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <set>

#include "file_commands_fixture.h"
#include "platform/folder_entries.h"
#include "platform/qt_text.h"
#include "platform/shown_file_name.h"
#include "platform/ui/file_chooser.h"
#include "support/act_in_modal.h"
#include "support/temp_folder.h"
#include "editor/shown_file_check.h"

namespace dravik {
namespace {

// The file commands with the prompts the user sees.
struct page_names_in_other_bytes : testing::file_commands_with<qt_prompts> {
    testing::temp_folder pages;

    // Runs `command`, whose file dialog is answered by clicking `name` in its folder `folder`
    // and pressing Enter; `then` acts in the message box that follows, if any.
    void choose(const char* command, const std::string& folder, const std::string& name,
                QMessageBox::StandardButton then = QMessageBox::NoButton) {
        bool chosen = false, answered = false;
        testing::act_in_modal<file_chooser>(
            [&](file_chooser& chooser) {
                auto* look_in = chooser.findChild<QLineEdit*>(QStringLiteral("look_in"));
                look_in->setText(qt_text(folder));
                QTest::keyClick(look_in, Qt::Key_Return);
                auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("entries"));
                const QList<QTreeWidgetItem*> found = list->findItems(shown_file_name(name), Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << "listed once, as " << shown_file_name(name).toStdString();
                EXPECT_TRUE(list->findItems(QString(QChar::ReplacementCharacter), Qt::MatchContains).contains(found[0]))
                    << "with a replacement mark";
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
                QTest::keyClick(chooser.findChild<QLineEdit*>(QStringLiteral("file_name")), Qt::Key_Return);
            },
            chosen);
        if (then != QMessageBox::NoButton)
            testing::act_in_modal<QMessageBox>([&](QMessageBox& box) { box.button(then)->click(); }, answered);
        commands.run(command);
        EXPECT_TRUE(chosen);
        if (then != QMessageBox::NoButton) EXPECT_TRUE(answered);
    }

    std::set<std::string> names_in_folder() const {
        std::set<std::string> names;
        for (const folder_entry& entry : list_folder(pages.path(), true)) names.insert(entry.name);
        return names;
    }
};

TEST_F(page_names_in_other_bytes, a_page_named_in_other_bytes_is_opened_saved_and_reloaded_by_them) {
    const std::string name = "caf\xFF\xE9 page.html", other = "other \xFE.html";
    const std::string path = pages.write(name, "<p>old</p>\n");
    pages.write(other, "<p>other</p>\n");

    choose("mnuopen_click", pages.path(), name);
    ASSERT_EQ(documents->code_window_col().size(), 2u) << "opened beside the untitled page";
    EXPECT_EQ(documents->code_window_col().back().FILENAME, path);
    EXPECT_EQ(std::string(editbox.text()), "<p>old</p>\r\n");

    editbox.set_selection({0, 0});
    editbox.replace_selection("new ");
    commands.run("mnusave_click");
    EXPECT_EQ(testing::read_file_bytes(path), "new <p>old</p>\n");
    EXPECT_EQ(names_in_folder(), (std::set<std::string>{name, other})) << "no other file is made";

    // Changed by another program: the question reloads the file by its bytes.
    pages.write(name, "<p>changed elsewhere</p>\n");
    bool answered = false;
    testing::act_in_modal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, answered);
    testing::check_shown_file_now(file_menu->files());
    EXPECT_TRUE(answered);
    EXPECT_EQ(std::string(editbox.text()), "<p>changed elsewhere</p>\r\n");

    // Saved as the other page, chosen in the dialog and replaced once the user agrees.
    editbox.set_selection({0, 0});
    editbox.replace_selection("as ");
    choose("mnusaveas_click", pages.path(), other, QMessageBox::Yes);
    EXPECT_EQ(testing::read_file_bytes(pages.file(other)), "as <p>changed elsewhere</p>\n");
    EXPECT_EQ(documents->code_window_col().back().FILENAME, pages.file(other));
    EXPECT_EQ(names_in_folder(), (std::set<std::string>{name, other})) << "no other file is made";
}

}  // namespace
}  // namespace dravik

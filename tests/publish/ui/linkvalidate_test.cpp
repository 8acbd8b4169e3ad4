/*
 * Drives the link validation window as a user would, through a fixture that supplies the window,
 * the open documents, the settings and a scripted user called ui. An answer is queued before the
 * action that raises its prompt, because the prompt is met while that action runs. The prompts met
 * so far stay in ui.asked() in order, so an index into it counts from the start of the test,
 * including prompts raised by helpers such as add_files. Results are then read back from the
 * lists, the editor selection, the settings or the bytes on disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>

#include "publish/linkvalidate_fixture.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using validator_window_test = testing::linkvalidate_fixture;

// Copies the row texts in display order, so one comparison checks content, order and count
// together.
std::vector<std::string> texts(const QListWidget& list) {
    std::vector<std::string> found;
    for (int i = 0; i < list.count(); ++i) found.push_back(list.item(i)->text().toStdString());
    return found;
}

TEST_F(validator_window_test, opens_with_its_controls_menus_and_the_address_hidden) {
    open_window();
    // A child widget reports isVisible() as false while its window is hidden, so without this call
    // the check after clicking Option2 would fail and the two checks for a hidden field would
    // prove nothing.
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Validate Project Links"));
    EXPECT_TRUE(child<QRadioButton>("Option1").isChecked());
    EXPECT_FALSE(child<QLineEdit>("txtaddress").isVisible());
    child<QRadioButton>("Option2").click();
    EXPECT_TRUE(child<QLineEdit>("txtaddress").isVisible());
    child<QRadioButton>("Option1").click();
    EXPECT_FALSE(child<QLineEdit>("txtaddress").isVisible());
    EXPECT_EQ(child<QLabel>("Label2").text(), QString());  // nothing is under way yet
    QStringList headers;
    for (int c = 0; c < result_list().columnCount(); ++c) headers << result_list().headerItem()->text(c);
    EXPECT_EQ(headers, (QStringList{"URL", "Status", "Tag", "Title", "Type", "Last Modified", "Retries"}));
    QStringList top;
    for (QAction* item : window->menu_bar().actions()) top << item->text();
    EXPECT_EQ(top, (QStringList{"Settings", "Scanning", "Export Data"}));
    QStringList exports;
    for (QAction* item : child<QMenu>("mnuexport").actions()) exports << item->text();
    EXPECT_EQ(exports, (QStringList{"HTML file", "Spreadsheet (.xlsx)", "SQLite Database", "Text file"}));
}

TEST_F(validator_window_test, add_files_lists_every_chosen_file_and_remove_takes_every_selected_one) {
    open_window();
    add_files("/site/one.html");
    // A multiple choice arrives as one buffer: the folder, then bare file names, each ended by a
    // null byte. The length 34 is 6 for "/site" and 4 times 7 for the names. It has to be given,
    // since a string built from the literal alone would stop at the first null and hold just
    // "/site".
    add_files(std::string("/site\0a.html\0b.html\0c.html\0d.html\0", 34));
    // A cancelled dialog: the list must stay as it was, yet the prompt still counts, which makes
    // three with the two from add_files.
    ui.answer_open(std::nullopt);
    window->cmdadd_click();
    EXPECT_EQ(texts(file_list()), (std::vector<std::string>{"/site/one.html", "/site/a.html", "/site/b.html",
                                                            "/site/c.html", "/site/d.html"}));
    // Three neighbours selected: the walk of the old list would have kept the middle one.
    for (int i : {1, 2, 3}) file_list().item(i)->setSelected(true);
    child<QPushButton>("cmdremove").click();
    EXPECT_EQ(texts(file_list()), (std::vector<std::string>{"/site/one.html", "/site/d.html"}));
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(ui.asked()[0].kind, prompt_kind::open_file);
}

TEST_F(validator_window_test, a_missing_listed_file_is_told_never_created_and_gives_no_rows) {
    open_window();
    const std::string missing = folder.file("missing.html");
    add_files(missing);
    ui.answer_message(message_answer::ok);
    window->cmdvalidate_click();
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(result_list().topLevelItemCount(), 0);
    // Prompt 0 is the open dialog from add_files, so the message about the missing file is prompt
    // 1.
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_NE(ui.asked()[1].text.find(missing), std::string::npos);
}

TEST_F(validator_window_test, double_click_opens_the_file_at_its_tag_and_then_switches_to_its_tab) {
    const std::string page = folder.write("page.html", "<p>x</p>\r\n<a href=x>y</a>");
    open_window();
    add_files(page);
    window->cmdvalidate_click();
    window->show();
    // The click position below comes from the laid-out row, so the window has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), dravik::testing::hang_limit_ms));
    QTreeWidgetItem* item = result_list().topLevelItem(0);
    const QPoint at = result_list().visualItemRect(item).center();
    // A plain click goes first, as with a real mouse, so the row has already been pressed when the
    // double click arrives.
    QTest::mouseClick(result_list().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(result_list().viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(documents->shown_document()->FILENAME, page);
    // The first line takes 8 bytes and its line end 2, so the link's bracket is at 10 and the
    // caret lands just behind it, at 11, with nothing selected.
    EXPECT_EQ(shown.selection(), (text_range{11, 0}));
    EXPECT_EQ(editor_shown, 1);

    // A further document comes to the front, and each tab is given its own caret before switching
    // away. The page is left at 5, a place the link check would not choose, so the last checks can
    // tell a plain tab switch from a second jump to 11.
    new_document("<p>other</p>");
    shown.set_selection({2, 0});
    documents->ebtab_TabClick(2);
    shown.set_selection({5, 0});
    documents->ebtab_TabClick(3);
    window->jump_to_row(0);
    EXPECT_EQ(documents->shown_document()->FILENAME, page);
    EXPECT_EQ(shown.selection(), (text_range{5, 0}));
    // Still three documents: the second jump found the page already open and did not load it
    // again.
    EXPECT_EQ(documents->code_window_col().size(), 3u);
}

TEST_F(validator_window_test, settings_come_from_its_own_menu_and_last_beyond_the_window) {
    open_window();
    window->show();
    // Triggering the menu item blocks in the dialog's own event loop, so the code that works the
    // dialog must be scheduled beforehand. It runs once that loop starts.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed ASSERT here leaves the lambda, not the test, but it does keep the lines below
        // from using a null dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Link Check Settings"));
        auto* threads = dialog->findChild<QLineEdit*>(QStringLiteral("txtthreads"));
        auto* retries = dialog->findChild<QLineEdit*>(QStringLiteral("txtretries"));
        EXPECT_EQ(threads->text(), QStringLiteral("3"));
        EXPECT_EQ(retries->text(), QStringLiteral("1"));
        // One above the upper bound of 50. The 0 typed afterwards is the lower bound itself and
        // has to be accepted.
        threads->setText(QStringLiteral("51"));
        // Out of bounds: told, and the window stays for a better number.
        dialog->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
        EXPECT_TRUE(dialog->isVisible());
        threads->setText(QStringLiteral("0"));
        retries->setText(QStringLiteral("7"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    // Exactly one answer is needed, for the refused 51. The second click on cmdok is accepted and
    // asks nothing.
    ui.answer_message(message_answer::ok);
    QAction* item = window->menu_bar().actions().at(0);
    ASSERT_EQ(item->objectName(), QStringLiteral("mnusettings"));
    item->trigger();
    EXPECT_EQ(settings.threads, 0);
    EXPECT_EQ(settings.retries, 7);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Threads must be a whole number from 0 to 50.");
}

TEST_F(validator_window_test, exports_share_the_dialog_the_database_one_runs_once_its_submenu_opens) {
    open_window();
    window->show();
    QMenu& exports = child<QMenu>("mnuexport");
    QMenu& database = child<QMenu>("mnuaccess");
    const std::string target = folder.file("links.sqlite");
    ui.answer_save(target);
    // The parent menu is really opened, so that its closing before the save dialog can be observed
    // below.
    exports.popup(window->mapToGlobal(QPoint(0, 0)));
    // Emitted by hand in place of hovering over the entry. The submenu acts as a command: being
    // about to show is what starts the export.
    emit database.aboutToShow();
    // The prompt need not come within the signal itself, so events are processed until it does.
    ASSERT_TRUE(testing::wait_until([&] { return !ui.asked().empty(); }));
    EXPECT_FALSE(exports.isVisible());
    EXPECT_EQ(ui.asked()[0].kind, prompt_kind::save_file);
    EXPECT_EQ(ui.asked()[0].detail, "SQLite Database Files (*.sqlite;*.db)|*.sqlite;*.db");
    EXPECT_EQ(ui.asked()[0].file_name, "");
    // An SQLite file starts with these 15 characters followed by a null byte.
    EXPECT_EQ(testing::read_file_bytes(target).substr(0, 15), "SQLite format 3");

    // The workbook sets nothing of its own: the database's filter and path are offered.
    ui.answer_save(target).answer_message(message_answer::yes);
    child<QAction>("mnueall").trigger();
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(ui.asked()[1].detail, "SQLite Database Files (*.sqlite;*.db)|*.sqlite;*.db");
    EXPECT_EQ(ui.asked()[1].file_name, target);
    EXPECT_EQ(ui.asked()[2].text, target + " already exists.\nDo you want to replace it?");
    // A workbook is a zip archive, and those start with "PK". The name still ends in .sqlite, so
    // the content follows the chosen command and not the file extension.
    EXPECT_EQ(testing::read_file_bytes(target).substr(0, 2), "PK");

    // Not replacing keeps the file.
    const std::string before = testing::read_file_bytes(target);
    ui.answer_save(target).answer_message(message_answer::no);
    child<QAction>("mnueerr").trigger();
    EXPECT_EQ(testing::read_file_bytes(target), before);

    // A folder that does not exist: told, nothing written.
    ui.answer_save(folder.file("none/links.xlsx")).answer_message(message_answer::ok);
    child<QAction>("mnueok").trigger();
    EXPECT_TRUE(ui.asked().back().text.starts_with("The report could not be written to " + folder.file("none/links.xlsx")));
    // Each queued answer was used, so no expected question was skipped on the way.
    EXPECT_EQ(ui.unanswered(), 0u);
}

}  // namespace
}  // namespace dravik

// Table > Import Table Data and the repeated-table command in the main window: each dialog opens
// modeless over the shown document, the command waits until it unloads, and what it inserted,
// uncoloured, is one undo step.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "commands/ui/dialog_interface.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/safe_colour_grid.h"
#include "shared/ui/safecolormap.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"
#include "tables/database_fixtures.h"
#include "tables/ui/tabular_data.h"
#include "templates/repeated_table.h"
#include "templates/ui/templ_reptable.h"
#include "main_window_fixture.h"

namespace dravik {
namespace {

using testing::child;

// The import and repeated-table commands return after their dialog has gone, although the dialog
// is modeless. Every test therefore queues its work through once_open first, runs the command, and
// then checks the text, the undo caption and the prompts left behind.
struct table_import_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    std::string undo_item() {
        const menu_item& newest = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
        // A dash stands for a hidden undo item, so the state before any step can be compared like
        // a caption.
        return newest.visible ? newest.caption : "-";
    }
    // The range keeps one style throughout: no tag of it was coloured.
    bool uncoloured(text_range range) {
        // The range must hold at least one character, because the first style is read as the
        // reference for the rest.
        const std::vector<style_number> styles = editor().styles_in(range);
        return std::count(styles.begin(), styles.end(), styles.front()) == static_cast<long>(styles.size());
    }
    void import_table_data() {
        menu_bar_model& bar = window.bars().SmartMenuXP2;
        // The menu action is triggered rather than the command run by name, so the way from the
        // menu entry to the command is tested as well.
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnuimpdata"))->trigger();
    }
    // Once the window of `name` is open and its preview settled, runs `act` on it.
    template <typename dialog>
    void once_open(const char* name, std::function<void(dialog&)> act) {
        // The timer fires once the command below the call runs its event loop, by which time the
        // dialog exists. The name and the action are copied because once_open has returned by
        // then. A failed ASSERT leaves just this lambda, so the action does not run on a missing
        // dialog.
        QTimer::singleShot(0, [this, name, act] {
            auto* open = qobject_cast<dialog*>(window.dialogs().open_window(name));
            ASSERT_NE(open, nullptr);
            EXPECT_FALSE(open->isModal());
            EXPECT_TRUE(dravik::testing::wait_until([open] { return open->preview().settled(); }));
            act(*open);
        });
    }
};

TEST_F(table_import_in_window, import_table_data_puts_the_file_as_a_table_over_the_selection_as_one_undo_step) {
    editor().set_text("ABC");
    editor().set_selection({1, 1});
    // The quotes keep "Malmö, SE" in one cell despite its comma. The byte F6 is ö in Latin-1 and
    // must come out as the two UTF-8 bytes C3 B6, and the tags in the second row must arrive
    // escaped, or they would end the table early.
    const std::string file = folder.write("people.txt", "a,\"Malm\xF6, SE\"\r\n</table><b>x,d\r\n");
    once_open<tabular_data>("tabular_data", [&file](tabular_data& dialog) {
        EXPECT_EQ(child<QTabWidget>(dialog, "SSTab1").count(), 3);
        child<QLineEdit>(dialog, "txtfile").setText(QString::fromStdString(file));
        testing::choose_entry(child<QComboBox>(dialog, "cmbdeli"), "Comma ,");
        child<QCheckBox>(dialog, "chktxt").setChecked(true);
        child<QPushButton>(dialog, "cmdok").click();
    });
    import_table_data();
    const std::string table = "<table>\r\n<tr><td>a</td><td>Malm\xC3\xB6, SE</td></tr>\r\n"
                              "<tr><td>&lt;/table&gt;&lt;b&gt;x</td><td>d</td></tr>\r\n</table>";
    // The selected B is replaced, and a line break on either side puts the table on lines of its
    // own.
    EXPECT_EQ(editor().text(), "A\r\n" + table + "\r\nC");
    // The range starts behind the A and covers the table plus two line breaks of 2 bytes each,
    // hence the 4.
    EXPECT_TRUE(uncoloured({1, table.size() + 4}));
    EXPECT_EQ(undo_item(), "Before Import Tabular Data");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "ABC");
}

TEST_F(table_import_in_window, the_database_page_puts_a_chosen_tables_fields_as_a_table_and_keeps_the_database_open) {
    editor().set_text("ABC");
    // This is a caret, so nothing is replaced and both B and C must follow the table.
    editor().set_selection({1, 0});
    const std::string shop = testing::write_customers_database(folder.file("my shop.db"));
    // The answer for the file chooser is queued now, because the click on the source button inside
    // the lambda will ask for it.
    prompts.answer_open(shop);
    once_open<tabular_data>("tabular_data", [](tabular_data& dialog) {
        child<QTabWidget>(dialog, "SSTab1").setCurrentIndex(1);
        child<QPushButton>(dialog, "cmddatabasesource").click();
        // Opening the file goes on after the click has returned. The list of tables can be used
        // once importing() is false again.
        ASSERT_TRUE(testing::wait_until([&] { return !dialog.importing(); })) << "the file opens off the window";
        child<QRadioButton>(dialog, "optdatabasetable").click();
        testing::choose_entry(child<QComboBox>(dialog, "cmbdatabase"), "Customers");
        ASSERT_TRUE(testing::wait_until([&] { return !dialog.importing(); })) << "the fields are read off the window";
        auto& output = child<QListWidget>(dialog, "lstdatabasefields");
        // The output list is filled by hand with two fields, and the header row and the column
        // order of the result must follow it.
        output.clear();
        output.addItems({"Name", "Notes"});
        child<QPushButton>(dialog, "cmdok").click();
    });
    import_table_data();
    // Ann's empty note becomes a non-breaking space so that the cell is not left empty, and the
    // markup in Bo's note is escaped.
    const std::string table = "<table>\r\n<tr><td>Name</td><td>Notes</td></tr>\r\n<tr><td>Ann</td><td>&nbsp;</td></tr>\r\n"
                              "<tr><td>Bo</td><td>&lt;b&gt;&amp;</td></tr>\r\n<tr><td>Zo\xC3\xAB</td><td>na\xC3\xAFve</td></tr>\r\n</table>";
    EXPECT_EQ(editor().text(), "A\r\n" + table + "\r\nBC");
    EXPECT_TRUE(uncoloured({1, table.size() + 4}));
    EXPECT_EQ(undo_item(), "Before Import Tabular Data");

    // Shown again, a query runs against the database opened last.
    editor().set_selection({0, 0});
    once_open<tabular_data>("tabular_data", [](tabular_data& dialog) {
        // The dialog starts with an empty table list and no source is chosen in it, so the query
        // below can succeed only on the database kept from the first import.
        EXPECT_EQ(child<QComboBox>(dialog, "cmbdatabase").count(), 0);
        child<QCheckBox>(dialog, "chkdatabase").setChecked(true);
        child<QPlainTextEdit>(dialog, "txtdatabasequery").setPlainText("SELECT Age FROM Customers WHERE Name = 'Ann'");
        child<QPushButton>(dialog, "cmdok").click();
    });
    import_table_data();
    // At offset 0 there is no text in front of the table, so it gets a line break behind it but
    // none before.
    EXPECT_EQ(editor().text(), "<table>\r\n<tr><td>Age</td></tr>\r\n<tr><td>34</td></tr>\r\n</table>\r\nA\r\n" + table + "\r\nBC");
}

TEST_F(table_import_in_window, a_typed_source_imports_a_table_named_with_a_blank_and_a_runaway_query_is_cancelled_as_the_window_answers) {
    editor().set_text("ABC");
    // The caret stands at the end of the text, so the result has a line break before the table and
    // none after it.
    editor().set_selection({3, 0});
    const std::string shop = testing::write_customers_database(folder.file("shop.db"));
    bool pinged = false;
    once_open<tabular_data>("tabular_data", [&](tabular_data& dialog) {
        child<QTabWidget>(dialog, "SSTab1").setCurrentIndex(1);
        child<QCheckBox>(dialog, "chkdatabase").setChecked(true);
        auto& source = child<QLineEdit>(dialog, "txtdatabase");
        source.setFocus();
        QTest::keyClicks(&source, QString::fromStdString(shop));
        // Return finishes the editing of the field, which is how a typed path gets taken over
        // without the browse button.
        QTest::keyClick(&source, Qt::Key_Return);
        // The recursion has no end condition, so the count cannot finish and the cancel button is
        // the one way out of this query.
        child<QPlainTextEdit>(dialog, "txtdatabasequery")
            .setPlainText("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT count(*) FROM n");
        child<QRadioButton>(dialog, "optdatabasequery").click();
        child<QPushButton>(dialog, "cmdok").click();
        // The click on OK has returned while the query is still running.
        ASSERT_TRUE(dialog.importing());
        QProgressDialog* progress = nullptr;
        // The progress window appears some time after the work starts, so it is looked up again on
        // each poll.
        ASSERT_TRUE(testing::wait_until([&] {
            progress = dialog.findChild<QProgressDialog*>("work_progress");
            return progress && progress->isVisible();
        }));
        // The flag takes the value of importing(), so it turns true only if the event loop got a
        // turn while the query was still running.
        QTimer::singleShot(0, &window, [&] { pinged = dialog.importing(); });
        ASSERT_TRUE(testing::wait_until([&] { return pinged; }));
        window.repaint();
        // The push button inside the progress window is its cancel button. The dialog itself stays
        // open, which lets the test go on to import a table from the same source.
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        ASSERT_TRUE(testing::wait_until([&] { return !dialog.importing(); }));

        // The same database, its table with a blank in its name.
        child<QRadioButton>(dialog, "optdatabasetable").click();
        testing::choose_entry(child<QComboBox>(dialog, "cmbdatabase"), "Order Lines");
        child<QPushButton>(dialog, "cmdok").click();
    });
    import_table_data();
    EXPECT_TRUE(pinged);
    // The last literal is split before the e because a hex escape takes in every hex digit that
    // follows, and 9Fe would be read as one number.
    EXPECT_EQ(editor().text(), "ABC\r\n<table>\r\n<tr><td>Id</td><td>Line No</td><td>Qty</td><td>Gr\xC3\xB6\xC3\x9F" "e</td></tr>\r\n"
                               "<tr><td>1</td><td>1</td><td>2</td><td>L</td></tr>\r\n</table>");
    // Cancelling the query is not reported as an error, so no message may have been asked.
    EXPECT_TRUE(prompts.asked().empty());
}

// A pipe typed as the source once froze the editor until something wrote into it.
TEST_F(table_import_in_window, a_pipe_as_the_source_is_refused_while_the_window_answers) {
    editor().set_text("ABC");
    const std::string pipe = folder.file("feed.csv");
    // Nothing opens the pipe for writing, so an ordinary blocking open for reading would wait
    // without end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Two answers are needed, one for the refusal on the text file page and one for the refusal on
    // the database page.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::ok);
    once_open<tabular_data>("tabular_data", [&](tabular_data& dialog) {
        child<QLineEdit>(dialog, "txtfile").setText(QString::fromStdString(pipe));
        testing::choose_entry(child<QComboBox>(dialog, "cmbdeli"), "Comma ,");
        child<QCheckBox>(dialog, "chktxt").setChecked(true);
        child<QPushButton>(dialog, "cmdok").click();
        ASSERT_TRUE(testing::wait_until([&] { return !dialog.importing(); }));
        child<QTabWidget>(dialog, "SSTab1").setCurrentIndex(1);
        auto& source = child<QLineEdit>(dialog, "txtdatabase");
        source.setFocus();
        QTest::keyClicks(&source, QString::fromStdString(pipe));
        // Leaving the field with Tab finishes its editing, so the source is tried without OK being
        // pressed.
        QTest::keyClick(&source, Qt::Key_Tab);
        ASSERT_TRUE(testing::wait_until([&] { return !dialog.importing(); }));
        bool pinged = false;
        // After both refusals a posted event must still be delivered, which shows that the window
        // is not blocked on the pipe.
        QTimer::singleShot(0, &window, [&] { pinged = true; });
        ASSERT_TRUE(testing::wait_until([&] { return pinged; }));
        // A refused source leaves the dialog open, and the command goes on waiting until it is
        // cancelled.
        child<QPushButton>(dialog, "cmdcancel").click();
    });
    import_table_data();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, pipe + " is not a regular file.");
    // The database page puts its own message and the path in front of the reason that the text
    // file page gives alone.
    EXPECT_EQ(prompts.asked()[1].text, std::string(not_a_database_message) + pipe + "\n" + pipe + " is not a regular file.");
    EXPECT_EQ(editor().text(), "ABC");
}

TEST_F(table_import_in_window, a_colour_chosen_then_cancel_ends_the_wait_only_at_cancel_and_records_nothing) {
    editor().set_text("ABC");
    const std::string undo = undo_item();
    bool returned = false;
    bool cancelled = false;
    once_open<tabular_data>("tabular_data", [&](tabular_data& dialog) {
        testing::choose_entry(child<QComboBox>(dialog, "cmdformat"), "Colored");
        // The colour chooser is modal and blocks the click that opens it, so its handling is
        // queued first and runs inside the chooser's own event loop.
        QTimer::singleShot(0, [] {
            auto* chooser = qobject_cast<safecolormap*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            // Emitting the grid's signal stands in for a mouse click on the cell.
            emit chooser->findChild<safe_colour_grid*>("tcol")->cell_clicked(5);
            chooser->accept();
        });
        child<QPushButton>(dialog, "cmdtstylecol").click();
        EXPECT_FALSE(child<QLineEdit>(dialog, "txtcolor").text().isEmpty());
        // Events go on after the chooser closed: the command still waits for this window.
        QTimer::singleShot(300, [&, open = QPointer<tabular_data>(&dialog)] {
            EXPECT_FALSE(returned);
            ASSERT_TRUE(open && open->isVisible());
            cancelled = true;
            child<QPushButton>(*open, "cmdcancel").click();
        });
    });
    import_table_data();
    returned = true;
    // This proves the delayed check ran before the command returned, and that Cancel was what
    // ended the wait.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(editor().text(), "ABC");
    EXPECT_EQ(undo_item(), undo);
}

TEST_F(table_import_in_window, the_repeated_table_command_inserts_the_dialogs_table_as_one_undo_step) {
    editor().set_text("ABC");
    editor().set_selection({1, 1});
    once_open<templ_reptable>("templ_reptable", [](templ_reptable& dialog) {
        child<QPushButton>(dialog, "cmdok").click();
    });
    window.commands().run("mnutreptable_click");
    // The dialog's OK is pressed with nothing changed, so default fields must produce the same
    // markup.
    repeated_table_fields defaults;
    const std::string table = repeated_table_html(defaults).html;
    // Unlike the imported table, this one is inserted without line breaks around it, so the range
    // checked next is exactly as long as the table.
    EXPECT_EQ(editor().text(), "A" + table + "C");
    EXPECT_TRUE(uncoloured({1, table.size()}));
    EXPECT_EQ(undo_item(), "Before Insert Repeated Table");
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik

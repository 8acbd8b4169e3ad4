// The Import Tabular Data dialog driven headless over a set of open documents: the sources'
// boxes, Browse, OK's answers and refusals, the colour button and the sample preview.
#include "tables/ui/tabular_data.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

#include "editor/document_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"
#include "tables/database_fixtures.h"
#include "tables/tabular_database.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;

// Each test drives one dialog over the fixture's open documents, with scripted answers standing in
// for the user. The dialog works on hand_over and last_database, which belong to this fixture, so
// it is declared last: members are destroyed in reverse order, and the dialog goes before what it
// refers to. Answers for message boxes and file choosers have to be queued in ui before the click
// that asks for them.
struct tabular_data_test : testing::document_fixture {
    hand_over_values hand_over;
    std::optional<std::string> colour_answer;  // the chooser's answer; nothing = cancel
    int unloads = 0;
    int colourings = 0;
    // Owned here and not by the dialog, so an opened database outlives the dialog that opened it.
    // A refused file leaves it null.
    std::unique_ptr<tabular_database> last_database;
    std::unique_ptr<tabular_data> dialog;

    // The documents have to exist before the dialog is built, because the services take
    // *documents. The wait at the end lets the preview finish loading, so tests start from a
    // settled sample.
    void SetUp() override {
        document_fixture::SetUp();
        hooks.set_color_syntax_range = [this](std::size_t, std::size_t) { ++colourings; };
        start();
        dialog = std::make_unique<tabular_data>(tabular_data_services{
            *documents, hand_over, ui, last_database, {},
            [this] {
                // The colour chooser writes its answer into the same text that later reports the
                // inserted table, also on a cancel, where it writes an empty string. That lets a
                // test check that the dialog does not leave a colour behind as inserted text.
                hand_over.last_inserted_text = colour_answer.value_or("");
                if (!colour_answer) return false;
                hand_over.chosen_color_text = *colour_answer;
                hand_over.chosen_color_value = 0x0000FF;
                return true;
            },
            [this] { ++unloads; }});
        dialog->show();
        settle();
    }
    // A fatal assertion inside a helper returns from that helper only. The test is marked as
    // failed but runs on, which holds for idle() and ok() too.
    void settle() { ASSERT_TRUE(dravik::testing::wait_until([this] { return dialog->preview().settled(); })); }
    template <typename control>
    control& find(const char* name) { return child<control>(*dialog, name); }
    void choose(const char* list, const char* entry) { testing::choose_entry(find<QComboBox>(list), entry); }
    // A table chosen on the database page, and the wait for its fields, read off the window.
    void choose_table(const char* table) {
        choose("cmbdatabase", table);
        idle();
    }
    // Ticks the text source for a file of `bytes` with the delimiter `entry`.
    void text_source(const std::string& bytes, const char* entry = "Comma ,") {
        // The file name is the same at each call, so a test can work out the path a message must
        // name. The delimiter is set as edited text, not picked from the list, which allows
        // entries the list may not hold.
        find<QLineEdit>("txtfile").setText(QString::fromStdString(folder.write("data.txt", bytes)));
        find<QComboBox>("cmbdeli").setEditText(entry);
        find<QCheckBox>("chktxt").setChecked(true);
    }
    // OK, then the wait for the import it started, if any, to end.
    void ok() {
        // The click may return with an import still running, so the wait follows it. When OK
        // refuses at once, importing() is already false and the wait ends immediately.
        find<QPushButton>("cmdok").click();
        ASSERT_TRUE(testing::wait_until([this] { return !dialog->importing(); }));
    }
    std::string page_text() { return std::string(shown.text()); }
    QStringList entries(const char* list) {
        QStringList texts;
        auto& box = find<QComboBox>(list);
        for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
        return texts;
    }
    QStringList lines(const char* list) { return testing::line_texts(find<QListWidget>(list)); }
    // Browse on the database page, choosing `path`, and the wait for the file to open.
    void browse_database(const std::string& path) {
        // The path is queued first because the click opens the chooser and takes the answer from
        // it. The file itself is opened in the background, hence the wait before the table list is
        // read.
        ui.answer_open(path);
        find<QPushButton>("cmddatabasesource").click();
        idle();
    }
    // The wait for the work the dialog runs off the interface thread (an open, an import) to end.
    void idle() { ASSERT_TRUE(testing::wait_until([this] { return !dialog->importing(); })); }
    std::string customers_database() { return testing::write_customers_database(folder.file("shop.db")); }
    void query(const std::string& sql) {
        // Clicking the option matters: with the table option chosen, OK would use the table and
        // not this text.
        find<QRadioButton>("optdatabasequery").click();
        find<QPlainTextEdit>("txtdatabasequery").setPlainText(QString::fromStdString(sql));
    }
    // Settling first makes the script see the sample after the latest change to the controls. If
    // the script gives no answer within the limit, the placeholder text fails the comparison
    // instead of passing for an empty result.
    std::string preview_script(const std::string& script) {
        settle();
        return dialog->preview().run_script_and_wait(script, dravik::testing::hang_limit).value_or("<no answer>");
    }
};

TEST_F(tabular_data_test, opens_on_the_text_page_with_three_pages_and_the_extra_boxes_hidden) {
    auto& pages = find<QTabWidget>("SSTab1");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), "Text");
    EXPECT_EQ(pages.tabText(1), "Database");
    EXPECT_EQ(pages.tabText(2), "Table Style");
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("cmbdeli").currentText(), "Tab");
    EXPECT_EQ(find<QComboBox>("cmdformat").currentText(), "None");
    EXPECT_TRUE(find<QRadioButton>("Option1").isChecked());
    // isHidden() asks whether the control itself was hidden. isVisible() would not do here, since
    // it is also false for a control that merely sits on a page not in front.
    for (const char* hidden : {"txtother", "txtcolor", "cmdtstylecol", "Label9"})
        EXPECT_TRUE(dialog->findChild<QWidget*>(hidden)->isHidden()) << hidden;
}

// Each extra box is checked both ways: \"Other\" shows the delimiter box and \"Tab\" hides it
// again, and a coloured format shows the colour button while plain \"Bold\" hides the colour box.
TEST_F(tabular_data_test, the_extra_boxes_follow_the_choice_from_the_list_not_typing) {
    choose("cmbdeli", "Other");
    EXPECT_FALSE(find<QLineEdit>("txtother").isHidden());
    choose("cmbdeli", "Tab");
    EXPECT_TRUE(find<QLineEdit>("txtother").isHidden());
    choose("cmdformat", "Bold and Colored");
    EXPECT_FALSE(find<QPushButton>("cmdtstylecol").isHidden());
    EXPECT_FALSE(find<QComboBox>("cmdformat").isEditable()) << "a typed format that is none once dropped the first row";
    choose("cmdformat", "Bold");
    EXPECT_TRUE(find<QLineEdit>("txtcolor").isHidden());
}

// The page text is kept before XY is typed at its start. XY is then selected, so a correct import
// replaces exactly those two characters and the old text follows the table unchanged.
TEST_F(tabular_data_test, ok_puts_the_table_over_the_selection_uncoloured_and_unloads) {
    const std::string rest = page_text();
    type_over({0, 0}, "XY");
    shown.set_selection({0, 2});
    // Three lines give three rows: two cells, none, two cells. The quotes around the last cell are
    // dropped, and its < comes out as &lt; in the table. Bold touches the first row only.
    text_source("a,b\r\n\r\nc,\"d<\"\r\n");
    choose("cmdformat", "Bold");
    ui.answer_message(message_answer::ok);
    ok();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "1 row shorter than the widest is filled with empty cells to its 2 cells.")
        << "the empty line's row is filled, and the user is told";
    const std::string table = "<table>\r\n<tr><td><b>a</b></td><td><b>b</b></td></tr>\r\n<tr><td></td><td></td></tr>\r\n"
                              "<tr><td>c</td><td>d&lt;</td></tr>\r\n</table>";
    // The old text does not begin with a line break, so the import adds one after the table. That
    // break counts as part of the inserted text.
    ASSERT_EQ(rest.substr(0, 1), "<") << "the page goes on on the same line";
    EXPECT_EQ(page_text(), table + "\r\n" + rest);
    EXPECT_EQ(hand_over.last_inserted_text, table + "\r\n");
    EXPECT_EQ(colourings, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(dialog->isVisible());
}

// The refusals are walked through in one dialog, which also shows that each leaves it usable for
// the next attempt. No source is ticked at first, so that message comes before any about the file.
TEST_F(tabular_data_test, ok_that_would_import_nothing_says_why_and_keeps_the_dialog_open) {
    const std::string before = page_text();
    ui.answer_message(message_answer::ok);
    ok();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked().back().text, "Please tick the source to import from: a text file or a database file.");

    // The first row has a valid delimiter and an empty file, the second a filled file and a
    // delimiter the dialog does not accept, so each reaches its own message.
    const struct {
        std::string bytes;
        const char* delimiter;
        std::string message;
    } refusals[] = {
        {"", "Comma ,", empty_text_file_message + folder.file("data.txt")},
        {"a,b", "Pipe", no_delimiter_message},
    };
    for (const auto& refused : refusals) {
        text_source(refused.bytes, refused.delimiter);
        ui.answer_message(message_answer::ok);
        ok();
        EXPECT_EQ(ui.asked().back().text, refused.message);
    }
    find<QLineEdit>("txtfile").setText(QString::fromStdString(folder.file("gone.txt")));
    // The last refusal left \"Pipe\" in the box. A valid delimiter has to replace it, or OK would
    // stop at the delimiter and not get as far as the missing file. The text source is still
    // ticked from before.
    find<QComboBox>("cmbdeli").setEditText("Comma ,");
    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(ui.asked().back().text, "Error while opening file : " + folder.file("gone.txt") + " No such file or directory");
    find<QLineEdit>("txtfile").setText("");
    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(ui.asked().back().text, no_text_file_message);
    EXPECT_EQ(page_text(), before);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(unloads, 0);
}

// The database source is ticked before each Browse. The first one, which gets a file, must switch
// the ticks over; the second, cancelled, must leave the database ticked and the old name in place.
TEST_F(tabular_data_test, browse_ticks_the_text_source_and_a_cancelled_browse_keeps_the_name) {
    find<QCheckBox>("chkdatabase").setChecked(true);
    ui.answer_open(folder.file("one.txt"));
    find<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(find<QLineEdit>("txtfile").text().toStdString(), folder.file("one.txt"));
    EXPECT_TRUE(find<QCheckBox>("chktxt").isChecked());
    EXPECT_FALSE(find<QCheckBox>("chkdatabase").isChecked());

    find<QCheckBox>("chkdatabase").setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chktxt").isChecked()) << "the sources exclude each other";
    ui.answer_open(std::nullopt);
    find<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(find<QLineEdit>("txtfile").text().toStdString(), folder.file("one.txt"));
    EXPECT_TRUE(find<QCheckBox>("chkdatabase").isChecked());
    EXPECT_EQ(ui.asked().back().file_name, folder.file("one.txt")) << "the dialog keeps the name it was given";
}

TEST_F(tabular_data_test, a_chosen_colour_fills_the_box_and_a_cancelled_one_leaves_it) {
    choose("cmdformat", "Colored");
    colour_answer = "#FF0000";
    find<QPushButton>("cmdtstylecol").click();
    EXPECT_EQ(find<QLineEdit>("txtcolor").text(), "#FF0000");
    EXPECT_EQ(hand_over.last_inserted_text, "") << "the chooser's answer is no inserted text";
    // The button's swatch is kept after the first choice, so the cancelled one can be compared
    // with it. The box's text alone would not show a changed swatch.
    const QVariant swatch = find<QPushButton>("cmdtstylecol").property("swatch");

    // With no answer set, the chooser reports a cancel after writing an empty text. The box, the
    // swatch and the sample must all stay at the first colour.
    colour_answer.reset();
    find<QPushButton>("cmdtstylecol").click();
    EXPECT_EQ(find<QLineEdit>("txtcolor").text(), "#FF0000");
    EXPECT_EQ(find<QPushButton>("cmdtstylecol").property("swatch"), swatch);
    EXPECT_EQ(preview_script("document.querySelector('font').getAttribute('color')"), "#FF0000");
}

TEST_F(tabular_data_test, the_sample_follows_border_and_first_row_format) {
    find<QLineEdit>("txtborder").setText("3");
    choose("cmdformat", "Bold Italic");
    EXPECT_EQ(preview_script("document.querySelector('table').border"), "3");
    EXPECT_EQ(preview_script("document.querySelector('td').innerHTML"), "<b><i>Name</i></b>");
    // Four rows and twenty cells, so the sample has five columns.
    EXPECT_EQ(preview_script("document.querySelectorAll('tr').length + '/' + document.querySelectorAll('td').length"), "4/20");
    // With this option chosen, the typed width is taken as a percentage: 50 becomes 50% in the
    // sample's table tag.
    find<QRadioButton>("Option2").click();
    find<QLineEdit>("txtwidth").setText("50");
    EXPECT_EQ(preview_script("document.querySelector('table').getAttribute('width')"), "50%");
}

TEST_F(tabular_data_test, database_browse_lists_the_tables_and_a_chosen_table_fills_both_field_lists) {
    // Ticking the text source first makes the later checks meaningful: Browse has to move the tick
    // to the database.
    find<QCheckBox>("chktxt").setChecked(true);
    const std::string shop = customers_database();
    browse_database(shop);
    EXPECT_EQ(ui.asked().back().detail, "Database Files (*.mdb;*.sqlite;*.db)|*.mdb;*.sqlite;*.db|All Files (*.*)|*.*");
    EXPECT_EQ(find<QLineEdit>("txtdatabase").text().toStdString(), shop);
    EXPECT_TRUE(find<QCheckBox>("chkdatabase").isChecked());
    EXPECT_FALSE(find<QCheckBox>("chktxt").isChecked());
    // Names with a blank or with quotes are listed exactly as they are in the database, and no
    // table is chosen in advance.
    EXPECT_EQ(entries("cmbdatabase"), QStringList({"Customers", "Order Lines", "Odd \"Name\""}));
    EXPECT_EQ(find<QComboBox>("cmbdatabase").currentText(), "");

    choose_table("Customers");
    const QStringList fields{"Name", "City", "Notes", "Age", "Score", "Joined"};
    EXPECT_EQ(lines("lstdatabaseallf"), fields);
    EXPECT_EQ(lines("lstdatabasefields"), fields);

    // The same field may go out twice; Remove takes the chosen line only.
    testing::choose_line(find<QListWidget>("lstdatabaseallf"), "City");
    find<QPushButton>("cmdadddatabase").click();
    testing::choose_line(find<QListWidget>("lstdatabasefields"), "Notes");
    find<QPushButton>("cmdremdatabase").click();
    EXPECT_EQ(lines("lstdatabasefields"), QStringList({"Name", "City", "Age", "Score", "Joined", "City"}));
    EXPECT_EQ(lines("lstdatabaseallf"), fields);

    // The text page's Browse offers text files, also after the database page's Browse.
    ui.answer_open(std::nullopt);
    find<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(ui.asked().back().detail, "Text Files (*.csv;*.txt;*.tsv;*.tab)|*.csv;*.txt;*.tsv;*.tab|All Files (*.*)|*.*");

    // A second database replaces the list; a file that is no database leaves it empty with a message.
    browse_database(testing::write_sqlite_database(folder.file("stock.sqlite"), "CREATE TABLE Stock (Item TEXT);"));
    EXPECT_EQ(entries("cmbdatabase"), QStringList({"Stock"}));
    // One file is plain text with a database ending, the other the first 40 bytes of a real
    // database. Both must be refused, and the message has to start with the file's name and go on
    // with a reason.
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"notes.db", "Name,City\r\n"},
                                      {"cut.db", testing::read_file_bytes(shop).substr(0, 40)}}) {
        const std::string refused = folder.write(name, bytes);
        ui.answer_open(refused).answer_message(message_answer::ok);
        find<QPushButton>("cmddatabasesource").click();
        idle();
        EXPECT_TRUE(ui.asked().back().text.starts_with(not_a_database_message + refused + "\n")) << ui.asked().back().text;
        EXPECT_TRUE(entries("cmbdatabase").isEmpty());
        // The Stock database opened just before is given up as well, so a later query cannot run
        // against it by mistake.
        EXPECT_FALSE(last_database);
    }
}

TEST_F(tabular_data_test, ok_on_a_chosen_table_puts_its_records_as_a_table_and_closes) {
    const std::string rest = page_text();
    type_over({0, 0}, "XY");
    shown.set_selection({0, 2});
    browse_database(customers_database());
    find<QRadioButton>("optdatabasetable").click();
    choose_table("Customers");
    auto& output = find<QListWidget>("lstdatabasefields");
    // The output list decides which columns are imported and in what order. City is put before
    // Name, the reverse of the table's own order, so a result that ignored the list would fail.
    output.clear();
    output.addItems({"City", "Name"});
    choose("cmdformat", "Bold");
    ok();
    // The escaped bytes are UTF-8: the cells read Åre and Zoë, which shows that text from the
    // database reaches the page in that encoding.
    const std::string table = "<table>\r\n<tr><td><b>City</b></td><td><b>Name</b></td></tr>\r\n"
                              "<tr><td>Oslo</td><td>Ann</td></tr>\r\n<tr><td></td><td>Bo</td></tr>\r\n"
                              "<tr><td>\xC3\x85re</td><td>Zo\xC3\xAB</td></tr>\r\n</table>";
    EXPECT_EQ(page_text(), table + "\r\n" + rest);
    EXPECT_EQ(hand_over.last_inserted_text, table + "\r\n");
    EXPECT_EQ(colourings, 0);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(tabular_data_test, a_typed_source_is_opened_like_a_browsed_one_and_a_table_with_blanks_and_a_blob_imports_whole) {
    // The table is built to be awkward: blanks in its own name and in a column's, a blob, a NULL,
    // and a note holding a closing table tag that would end the table early if it went in
    // unescaped.
    const std::string path = testing::write_sqlite_database(folder.file("my shop.db"),
        "CREATE TABLE [Order Lines] ([Line No] INTEGER, Photo BLOB, Note TEXT);"
        "INSERT INTO [Order Lines] VALUES (1, x'FFD8FF', '</table><b>x');"
        "INSERT INTO [Order Lines] VALUES (2, NULL, 'a<b & c');");
    auto& source = find<QLineEdit>("txtdatabase");
    source.setText(QString::fromStdString(path));
    // Setting the text from code does not emit this signal, so the test emits it, as leaving the
    // box would.
    emit source.editingFinished();
    idle();
    EXPECT_EQ(entries("cmbdatabase"), QStringList({"Order Lines"}));
    find<QRadioButton>("optdatabasetable").click();
    find<QCheckBox>("chkdatabase").setChecked(true);

    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(ui.asked().back().text, choose_table_message) << "no table chosen: nothing runs";
    EXPECT_TRUE(dialog->isVisible());

    choose("cmbdatabase", "Order Lines");
    // An empty selection at the start replaces nothing, so the whole page must follow the table.
    shown.set_selection({0, 0});
    const std::string rest = page_text();
    ok();
    // The blob appears as its size, three bytes, and not as its content. The NULL becomes a
    // non-breaking space, and markup in the note is escaped.
    const std::string table = "<table>\r\n<tr><td>Line No</td><td>Photo</td><td>Note</td></tr>\r\n"
                              "<tr><td>1</td><td>(binary, 3 bytes)</td><td>&lt;/table&gt;&lt;b&gt;x</td></tr>\r\n"
                              "<tr><td>2</td><td>&nbsp;</td><td>a&lt;b &amp; c</td></tr>\r\n</table>";
    EXPECT_EQ(page_text(), table + "\r\n" + rest);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(tabular_data_test, a_typed_source_that_cannot_be_opened_names_the_file_and_the_reason_at_ok) {
    const std::string missing = folder.file("no such.db");
    // No editingFinished is emitted here, so the file has not been tried when OK is pressed. OK
    // itself has to open it and report the failure.
    find<QLineEdit>("txtdatabase").setText(QString::fromStdString(missing));
    find<QCheckBox>("chkdatabase").setChecked(true);
    query("SELECT 1");
    ui.answer_message(message_answer::ok);
    ok();
    ASSERT_FALSE(ui.asked().empty());
    EXPECT_EQ(ui.asked().back().text, not_a_database_message + missing + "\nNo such file or directory");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(last_database);
}

TEST_F(tabular_data_test, a_runaway_query_runs_while_the_window_answers_and_cancel_stops_it) {
    const std::string before = page_text();
    browse_database(customers_database());
    // The recursion has no end condition, so the count never finishes by itself and only a cancel
    // can end the query.
    query("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT count(*) FROM n");
    // Kept so that the end of the test can show that no message box came up between OK and the
    // cancel.
    const std::size_t asked = ui.asked().size();
    find<QPushButton>("cmdok").click();
    ASSERT_TRUE(dialog->importing()) << "OK came back while the query runs";
    EXPECT_FALSE(find<QPushButton>("cmdok").isEnabled());

    // The progress bar comes after half a second, the window answering events all along.
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(testing::wait_until([&] {
        // The progress window is looked up on each pass, because it may not exist yet when the
        // wait begins.
        progress = dialog->findChild<QProgressDialog*>("work_progress");
        return progress && progress->isVisible();
    }));
    bool answered = false;
    // A zero timer fires only once the event loop turns. It notes whether the import is still
    // running then, so a window that answered only after the query had ended would not pass.
    QTimer::singleShot(0, dialog.get(), [&] { answered = dialog->importing(); });
    ASSERT_TRUE(testing::wait_until([&] { return answered; })) << "a ping is answered while the query runs";
    dialog->repaint();

    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    ASSERT_TRUE(testing::wait_until([&] { return !dialog->importing(); }));
    EXPECT_EQ(page_text(), before);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(find<QPushButton>("cmdok").isEnabled());
    EXPECT_EQ(ui.asked().size(), asked) << "a cancel is no failure to tell";
    EXPECT_EQ(unloads, 0);

    // The database is ready for the next query.
    shown.set_selection({0, 0});
    query("SELECT Name FROM Customers WHERE Age = 34");
    ok();
    EXPECT_EQ(hand_over.last_inserted_text, "<table>\r\n<tr><td>Name</td></tr>\r\n<tr><td>Ann</td></tr>\r\n</table>\r\n");
}

// Choosing a table once read its fields on the window's thread: a database another connection
// holds locked kept the window waiting. The ping is queued before the choice, so it is answered
// before the reading can end, and only if the choice handed the reading off.
TEST_F(tabular_data_test, a_locked_database_keeps_the_window_answering_while_a_table_is_chosen) {
    const std::string shop = customers_database();
    browse_database(shop);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(shop.c_str(), &writer), SQLITE_OK);
    // This second connection holds an exclusive lock, so the dialog's read of the table's fields
    // fails until the COMMIT below.
    testing::run_sql(writer, "BEGIN EXCLUSIVE");

    // Left empty until the ping runs, which tells \"not answered yet\" from \"answered, but
    // nothing was being read\".
    std::optional<bool> reading_at_ping;
    QTimer::singleShot(0, dialog.get(), [&] { reading_at_ping = dialog->importing(); });
    ui.answer_message(message_answer::ok);
    choose("cmbdatabase", "Customers");
    ASSERT_TRUE(testing::wait_until([&] { return reading_at_ping.has_value(); }));
    EXPECT_TRUE(*reading_at_ping) << "the window answered only after the locked read";
    EXPECT_FALSE(find<QTabWidget>("SSTab1").isEnabled()) << "the pages wait for the fields";
    idle();
    EXPECT_EQ(ui.asked().back().text, "The fields of the table Customers could not be read:\ndatabase is locked");
    EXPECT_TRUE(lines("lstdatabaseallf").isEmpty());
    EXPECT_TRUE(find<QTabWidget>("SSTab1").isEnabled());

    // The lock gone, the same choice reads the fields, and an OK pressed meanwhile runs after them.
    testing::run_sql(writer, "COMMIT");
    sqlite3_close(writer);
    find<QRadioButton>("optdatabasetable").click();
    find<QCheckBox>("chkdatabase").setChecked(true);
    shown.set_selection({0, 0});
    // There is no wait between the choice and OK, unlike in choose_table(), so OK can arrive while
    // the fields are still being read. The import must then use the full field list.
    choose("cmbdatabase", "Customers");
    ok();
    EXPECT_EQ(lines("lstdatabaseallf"), QStringList({"Name", "City", "Notes", "Age", "Score", "Joined"}));
    EXPECT_EQ(hand_over.last_inserted_text.rfind("<table>\r\n<tr><td>Name</td><td>City</td>", 0), 0u) << hand_over.last_inserted_text;
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(tabular_data_test, statements_that_fail_warn_once_and_keep_the_dialog_open) {
    const std::string before = page_text();
    browse_database(customers_database());
    // Each case reaches a different refusal: a syntax error, a statement that would write, a valid
    // query with no rows, and no query at all. The DROP comes before the SELECT on the same table,
    // which would fail differently had the table gone.
    const struct {
        const char* table;  // chosen with its own fields; none: the query below
        std::string sql;
        std::string told;
    } failures[] = {
        {nullptr, "SELEC Name FROM Customers", "Error while opening SQL Query SELEC Name FROM Customers\nnear \"SELEC\": syntax error"},
        {nullptr, "DROP TABLE Customers", "Error while opening SQL Query DROP TABLE Customers\nThe query would change the database."},
        {nullptr, "SELECT Name FROM Customers WHERE Age > 99", no_records_message},
        {nullptr, "", type_query_message},
    };
    for (const auto& failure : failures) {
        if (failure.table) {
            find<QRadioButton>("optdatabasetable").click();
            choose("cmbdatabase", failure.table);
        } else {
            query(failure.sql);
        }
        // The count is taken anew for each case, so a second warning for the same failure would be
        // noticed.
        const std::size_t asked = ui.asked().size();
        ui.answer_message(message_answer::ok);
        ok();
        ASSERT_EQ(ui.asked().size(), asked + 1);
        EXPECT_EQ(ui.asked().back().text, failure.told);
        EXPECT_EQ(ui.asked().back().icon, message_icon::warning);
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_FALSE(find<QRadioButton>("optdatabasetable").isChecked()) << "the options clear each other";
    EXPECT_EQ(page_text(), before);
    EXPECT_EQ(unloads, 0);
}

TEST_F(tabular_data_test, neither_option_uses_the_query) {
    browse_database(customers_database());
    // The text is set directly because query() would also click the query option, and this test
    // needs both options left alone.
    find<QPlainTextEdit>("txtdatabasequery").setPlainText("SELECT COUNT(*) AS n FROM Customers");
    // Here a line break follows the selected XY, so the rest of the page begins with one. The
    // import then adds none of its own after the table.
    type_over({0, 0}, "XY\r\n");
    shown.set_selection({0, 2});
    const std::string rest = page_text().substr(2);
    ok();
    EXPECT_EQ(page_text(), "<table>\r\n<tr><td>n</td></tr>\r\n<tr><td>3</td></tr>\r\n</table>" + rest);
}

TEST_F(tabular_data_test, shown_again_a_query_runs_against_the_last_database_and_the_table_list_is_empty) {
    browse_database(customers_database());
    // The first dialog is destroyed before the second is built, while last_database keeps the
    // connection open. The new dialog gets no callbacks for colour or unloading, and shows neither
    // a file name nor tables, yet its query finds the customer aged 41, Bo.
    dialog.reset();
    dialog = std::make_unique<tabular_data>(tabular_data_services{*documents, hand_over, ui, last_database, {}, {}, {}});
    dialog->show();
    EXPECT_TRUE(entries("cmbdatabase").isEmpty());
    EXPECT_EQ(find<QLineEdit>("txtdatabase").text(), "");
    find<QCheckBox>("chkdatabase").setChecked(true);
    query("SELECT Name FROM Customers WHERE Age = 41");
    shown.set_selection({0, 0});
    ok();
    EXPECT_EQ(hand_over.last_inserted_text, "<table>\r\n<tr><td>Name</td></tr>\r\n<tr><td>Bo</td></tr>\r\n</table>\r\n");
}

// A pipe named as the source once froze the editor until something wrote into it: it is refused
// at once on both pages, the window answering all along.
TEST_F(tabular_data_test, a_pipe_is_refused_on_both_pages_while_the_window_answers) {
    const std::string pipe = folder.file("feed.csv");
    // Opening a pipe for reading blocks until some process opens it for writing, and none does
    // here. The dialog must therefore recognise it without such an open.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int pings = 0;
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout, [&] { ++pings; });
    // The timer ticks every 10 ms on the window's thread, so its count rises only while that
    // thread handles events.
    ping.start(10);

    find<QLineEdit>("txtfile").setText(QString::fromStdString(pipe));
    find<QComboBox>("cmbdeli").setEditText("Comma ,");
    find<QCheckBox>("chktxt").setChecked(true);
    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(ui.asked().back().text, pipe + " is not a regular file.");

    ui.answer_message(message_answer::ok);
    auto& source = find<QLineEdit>("txtdatabase");
    source.setText(QString::fromStdString(pipe));
    emit source.editingFinished();
    idle();
    // The pipe's path appears twice: once as the source that was refused and once within the
    // reason.
    EXPECT_EQ(ui.asked().back().text, not_a_database_message + pipe + "\n" + pipe + " is not a regular file.");
    const int before = pings;
    ASSERT_TRUE(testing::wait_until([&] { return pings > before; })) << "the window answers a ping";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(find<QPushButton>("cmdok").isEnabled());
}

TEST_F(tabular_data_test, a_table_of_200000_rows_asks_first_and_no_leaves_the_page_and_the_dialog_as_they_were) {
    std::string rows;
    // 200,000 rows of five cells make the 1,000,000 cells named in the question.
    for (int row = 0; row < 200000; ++row) rows += "a,b,c,d,e\r\n";
    text_source(rows);
    const std::string before = page_text();
    // The same import is run twice, first refused and then accepted, so the refusal must leave the
    // source and the dialog ready for another OK.
    ui.answer_message(message_answer::no);
    ok();
    EXPECT_EQ(ui.asked().back().text.rfind("Insert a table of 1,000,000 cells (", 0), 0u) << ui.asked().back().text;
    EXPECT_EQ(page_text(), before);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(find<QPushButton>("cmdok").isEnabled());

    ui.answer_message(message_answer::yes);
    ok();
    EXPECT_FALSE(dialog->isVisible());
    const std::string& table = hand_over.last_inserted_text;
    std::size_t table_rows = 0;
    // Rows are counted by their opening tags, each search starting four characters on, just past
    // the tag found. Comparing the whole text would make a failure unreadable.
    for (std::size_t at = table.find("<tr>"); at != std::string::npos; at = table.find("<tr>", at + 4)) ++table_rows;
    EXPECT_EQ(table_rows, 200000u);
}

TEST_F(tabular_data_test, an_unclosed_quote_inserts_the_rows_before_it_and_names_its_line) {
    shown.set_selection({0, 0});
    text_source("a,b\r\nc,\"open\r\nd,e\r\n");
    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(hand_over.last_inserted_text, "<table>\r\n<tr><td>a</td><td>b</td></tr>\r\n</table>\r\n");
    EXPECT_EQ(ui.asked().back().text, "Line 2 opens a quote that never closes");
}

// Closing the dialog while an import runs once left the editor hanging: the close cancels first.
TEST_F(tabular_data_test, closing_the_dialog_during_an_import_cancels_it_and_inserts_nothing) {
    const std::string before = page_text();
    browse_database(customers_database());
    query("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT count(*) FROM n");
    find<QPushButton>("cmdok").click();
    ASSERT_TRUE(dialog->importing());
    // The query would run for ever, so the wait further down can end only if closing has cancelled
    // it. The unload is reported once, at the close and not when the work ends.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(unloads, 1);
    idle();
    EXPECT_EQ(page_text(), before);
    dialog.reset();  // the window goes, the work already ended
}

}  // namespace
}  // namespace dravik

// .mdb files written by the tests' own writer, read through libmdb into memory: the user's tables
// only, their nulls, empty texts, numbers and dates, a table libmdb cannot read left out by name,
// and the same rows as mdbtools' own export gives.
#include "tables/tabular_database.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <fstream>

#include "support/mdb_writer.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::mdb_column;
using kind = database_value::kind;

// Fixture shared by the three tests. It owns the folder the .mdb file is written to and holds the
// sample tables as plain data, so each test picks the tables it needs and hands them to write().
// Ann's row fills all five columns; Bo's and the last row leave gaps, with {} standing for a null
// and std::string("") for a text that is present but empty.
struct mdb_database_test : ::testing::Test {
    testing::temp_folder folder;
    // 1 March 2024 is day 45352 counted from 30 December 1899.
    testing::mdb_table customers{"Customers",
                                 {{"Name"}, {"City"}, {"Age", mdb_column::kind::long_integer},
                                  {"Score", mdb_column::kind::real}, {"Joined", mdb_column::kind::date}},
                                 {{std::string("Ann"), std::string("Oslo"), 34L, 2.5, 45352.0},
                                  {std::string("Bo"), std::string(""), {}, {}, 45352.5},
                                  {std::string("Zo\xC3\xAB <b>&"), {}, -7L, -0.125, {}}}};
    // The trailing true is what sets this table apart from the other two, which leave that
    // argument out. The first test writes it between them and expects it to be missing from the
    // list.
    testing::mdb_table system_table{"MSysAccess", {{"Owner"}}, {{std::string("x")}}, true};
    // The literal is split before the e because a hex escape takes in every hexadecimal digit that
    // follows it: "\x9Fe" would be read as one escape too large for a char.
    testing::mdb_table order_lines{"Order Lines", {{"Line No", mdb_column::kind::long_integer}, {"Gr\xC3\xB6\xC3\x9F" "e"}},
                                   {{1L, std::string("L")}}};

    // The name is fixed, so a second call within one test would write to the same path again. Each
    // test therefore passes all its tables in a single call.
    std::string write(const std::vector<testing::mdb_table>& tables) {
        const std::string path = folder.file("shop.mdb");
        testing::write_mdb_file(path, tables);
        return path;
    }
};

TEST_F(mdb_database_test, the_users_tables_with_their_fields_nulls_numbers_and_dates) {
    const std::string path = write({customers, system_table, order_lines});
    // Taken before the database is opened, so that the comparison at the end of the test covers
    // opening, reading and the attempted DELETE alike.
    const std::string before = testing::read_file_bytes(path);
    opened_database opened = open_tabular_database(path);
    ASSERT_EQ(opened.error, "");
    EXPECT_TRUE(opened.warnings.empty());
    ASSERT_TRUE(opened.database);
    tabular_database& database = *opened.database;
    EXPECT_EQ(database.tables(), (std::vector<std::string>{"Customers", "Order Lines"})) << "system tables are not listed";
    EXPECT_EQ(database.fields("Order Lines").columns, (std::vector<std::string>{"Line No", "Gr\xC3\xB6\xC3\x9F" "e"}));

    // One statement mixes names qualified by their table, bare names, a bracketed table name and a
    // closing semicolon, so all of these spellings have to be accepted together.
    const database_answer answer = database.run("SELECT Customers.Name, Customers.City, Age, Score, Joined FROM [Customers];");
    ASSERT_EQ(answer.error, "");
    ASSERT_EQ(answer.rows.size(), 3u);
    const QLocale locale = QLocale::system();
    // The expected day is built with the system locale's short format, because a fixed text would
    // match only on machines that share one date style.
    const std::string day = locale.toString(QDate(2024, 3, 1), QLocale::ShortFormat).toStdString();
    const auto& ann = answer.rows[0];
    EXPECT_EQ(ann[0].text, "Ann");
    EXPECT_EQ(ann[2].text, "34");
    EXPECT_EQ(ann[3].text, locale.toString(2.5).toStdString());
    EXPECT_EQ(ann[4].text, day);
    const auto& bo = answer.rows[1];
    EXPECT_EQ(bo[1].what, kind::text) << "an empty text is no null";
    EXPECT_EQ(bo[1].text, "");
    EXPECT_EQ(bo[2].what, kind::null);
    EXPECT_EQ(bo[3].what, kind::null);
    // 45352.5 is half a day past 45352, so the value carries a time. Only the day and the blank
    // after it are checked here, which leaves the form of the time open; Ann's whole number
    // 45352.0 must give the day alone.
    EXPECT_TRUE(bo[4].text.starts_with(day + " ")) << bo[4].text;
    const auto& zoe = answer.rows[2];
    EXPECT_EQ(zoe[0].text, "Zo\xC3\xAB <b>&");
    EXPECT_EQ(zoe[1].what, kind::null);
    EXPECT_EQ(zoe[2].text, "-7");
    EXPECT_EQ(zoe[4].what, kind::null);

    // A statement that would change data has to fail, the count must still be 3, and the file's
    // bytes must equal those read at the start.
    EXPECT_TRUE(database.run("DELETE FROM Customers").failed());
    EXPECT_EQ(database.run("SELECT COUNT(*) FROM Customers").rows.at(0).at(0).text, "3");
    EXPECT_EQ(testing::read_file_bytes(path), before);
}

TEST_F(mdb_database_test, the_rows_match_mdbtools_own_export) {
    const QString exporter = QStandardPaths::findExecutable("mdb-export");
    // A missing mdb-export fails the test instead of skipping it, so the comparison cannot drop
    // out unnoticed.
    ASSERT_FALSE(exporter.isEmpty()) << "scripts/install-deps installs mdbtools";
    const std::string path = write({customers, order_lines});
    QProcess run;
    // The options shape the export to match the text built below: -H leaves out the header row, -Q
    // leaves out quotes around texts, -d sets the bar as separator and -T gives the form of date
    // and time.
    run.start(exporter, {"-H", "-Q", "-d", "|", "-T", "%Y-%m-%dT%H:%M:%S", QString::fromStdString(path), "Customers"});
    ASSERT_TRUE(run.waitForFinished(20000));
    const std::string exported = run.readAllStandardOutput().toStdString();

    const auto database = open_tabular_database(path).database;
    ASSERT_TRUE(database);
    // The raw stored forms, as the export writes them: the engine's own text of the real, the ISO date.
    const database_answer answer =
        database->run("SELECT Name, City, Age, CAST(Score AS TEXT), Joined || '' FROM Customers");
    std::string ours;
    for (const auto& row : answer.rows) {
        // The bar goes before each field but the first, and a null adds nothing between its bars.
        // Bo's row, with an empty city and no age or score, becomes "Bo||||2024-03-01T12:00:00".
        for (std::size_t i = 0; i < row.size(); ++i) ours += (i ? "|" : "") + row[i].text;
        ours += "\n";
    }
    EXPECT_EQ(ours, exported);
}

TEST_F(mdb_database_test, a_table_libmdb_cannot_read_is_told_by_name_and_the_others_load) {
    const std::string path = write({customers, order_lines});
    {
        // The second table's definition page (page 6) made to look like a data page.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // Pages are 4096 bytes, so page 6 starts at byte 24576 and only its first byte is
        // replaced. Opening with both in and out keeps the rest of the file, where out alone would
        // empty it. The enclosing block closes the stream, and so flushes the byte, before the
        // database is opened.
        file.seekp(6 * 4096);
        file.put('\x01');
    }
    const opened_database opened = open_tabular_database(path);
    // One unreadable table is a warning, not an error: the database must still open and offer
    // Customers.
    ASSERT_TRUE(opened.database) << opened.error;
    EXPECT_EQ(opened.warnings, (std::vector<std::string>{"The table Order Lines could not be read and is left out."}));
    EXPECT_EQ(opened.database->tables(), (std::vector<std::string>{"Customers"}));
}

}  // namespace
}  // namespace dravik

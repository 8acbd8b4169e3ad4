// Database files opened as tables: the backend chosen by the first bytes, the table and field
// lists, values in the user's form, refused files, and queries that would change the file.
#include "tables/tabular_database.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <filesystem>

#include "support/temp_folder.h"
#include "tables/database_fixtures.h"

namespace dravik {
namespace {

using kind = database_value::kind;

// path must stay declared after folder: members are built in declaration order, and its
// initialiser calls folder.file(). The ending .data names no database type, so opening has to go
// by content.
struct tabular_database_test : ::testing::Test {
    testing::temp_folder folder;
    std::string path = testing::write_customers_database(folder.file("shop.data"));

    // The checks here record a failure without stopping, so the pointer can still be null; callers
    // therefore assert it before use. Ownership passes to the caller through the move.
    std::unique_ptr<tabular_database> open() {
        opened_database opened = open_tabular_database(path);
        EXPECT_EQ(opened.error, "");
        EXPECT_TRUE(opened.warnings.empty());
        return std::move(opened.database);
    }
};

TEST_F(tabular_database_test, lists_the_users_tables_in_file_order_without_the_engines_own) {
    const auto database = open();
    ASSERT_TRUE(database);
    EXPECT_EQ(database->tables(), (std::vector<std::string>{"Customers", "Order Lines", "Odd \"Name\""}))
        << "the sequence table the engine made is left out; the file's name plays no part";
}

TEST_F(tabular_database_test, fields_of_tables_with_blanks_quotes_and_utf8_in_their_names) {
    const auto database = open();
    ASSERT_TRUE(database);
    // The last name would close a quoted identifier and start a second statement if it were pasted
    // in unescaped. It must count as an unknown table: no fields and no error, with three tables
    // still present afterwards. The literal for the accented field is split before its final e
    // because a hex escape swallows every hex digit that follows it.
    const struct {
        std::string table;
        std::vector<std::string> fields;
    } cases[] = {
        {"Customers", {"Name", "City", "Notes", "Age", "Score", "Joined"}},
        {"Order Lines", {"Id", "Line No", "Qty", "Gr\xC3\xB6\xC3\x9F" "e"}},
        {"Odd \"Name\"", {"it's"}},
        {"Customers\"); DROP TABLE Customers; --", {}},
    };
    for (const auto& table : cases) {
        const database_answer fields = database->fields(table.table);
        EXPECT_EQ(fields.error, "") << table.table;
        EXPECT_EQ(fields.columns, table.fields) << table.table;
    }
    EXPECT_EQ(database->tables().size(), 3u);
}

TEST_F(tabular_database_test, values_come_as_the_users_regional_settings_write_them) {
    const auto database = open();
    ASSERT_TRUE(database);
    // The blob literal has no column name of its own, so its text serves as the heading, and its
    // value must come back as no_text rather than as null.
    const database_answer answer = database->run("SELECT Name, Notes, Age, Score, Joined, x'00ff', City FROM Customers");
    ASSERT_EQ(answer.error, "");
    ASSERT_EQ(answer.rows.size(), 3u);
    EXPECT_EQ(answer.columns, (std::vector<std::string>{"Name", "Notes", "Age", "Score", "Joined", "x'00ff'", "City"}));
    const QLocale locale = QLocale::system();
    // Expected texts are built with the same system locale the code under test uses, so the test
    // holds on machines with other regional settings.
    const std::string short_date = locale.toString(QDate(2024, 3, 1), QLocale::ShortFormat).toStdString();
    const auto& ann = answer.rows[0];
    EXPECT_EQ(ann[0].text, "Ann");
    EXPECT_EQ(ann[1].what, kind::null);
    EXPECT_EQ(ann[2].text, "34");
    EXPECT_EQ(ann[3].text, locale.toString(2.5).toStdString());
    EXPECT_EQ(ann[4].text, short_date) << "a date without a time of day shows the date alone";
    EXPECT_EQ(ann[5].what, kind::no_text);
    const auto& bo = answer.rows[1];
    EXPECT_EQ(bo[1].text, "<b>&");
    EXPECT_EQ(bo[3].what, kind::null);
    EXPECT_TRUE(bo[4].text.starts_with(short_date + " ")) << bo[4].text;
    // Only the fragment 45 is sought, since the layout of the time varies by locale; 45 cannot be
    // an hour.
    EXPECT_NE(bo[4].text.find("45"), std::string::npos) << bo[4].text;
    // An empty text keeps the kind text, which tells it apart from the null in Ann's Notes.
    EXPECT_EQ(bo[6].what, kind::text);
    EXPECT_EQ(bo[6].text, "");
    const auto& zoe = answer.rows[2];
    EXPECT_EQ(zoe[0].text, "Zo\xC3\xAB");
    EXPECT_EQ(zoe[2].what, kind::null);
    EXPECT_EQ(zoe[3].text, locale.toString(-0.125).toStdString());
}

TEST_F(tabular_database_test, queries_that_would_change_anything_fail_and_the_file_stays_as_it_was) {
    const auto database = open();
    ASSERT_TRUE(database);
    const std::string before = testing::read_file_bytes(path);
    // Besides statements that write, the list has ATTACH, which would create a second file, plus
    // an unknown table, a misspelt keyword and two texts holding no statement. Each must fail and
    // leave no rows.
    for (const std::string& sql : std::vector<std::string>{"DELETE FROM Customers", "DROP TABLE Customers", "UPDATE Customers SET Age = 0",
                                  "CREATE TABLE Extra (a)", "ATTACH '" + folder.file("made.db") + "' AS made",
                                  "SELECT * FROM Nowhere", "SELEC Name FROM Customers", "", "-- a comment"}) {
        const database_answer answer = database->run(sql);
        EXPECT_TRUE(answer.failed()) << sql;
        EXPECT_TRUE(answer.rows.empty()) << sql;
    }
    // The same connection must still answer after the failures.
    EXPECT_EQ(database->run("SELECT COUNT(*) FROM Customers").rows.at(0).at(0).text, "3");
    EXPECT_EQ(testing::read_file_bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("made.db")));
}

TEST_F(tabular_database_test, files_that_are_no_readable_database_are_refused_with_the_reason) {
    const std::string whole = testing::read_file_bytes(path);
    // Lengths are passed explicitly where the bytes hold NULs, or the string would end at the
    // first one. The scrambled file pairs a valid 16-byte signature with 4080 bytes of filler,
    // 4096 in total, so a check of the signature alone would accept it.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"text.db", "Name,City\r\nAnn,Oslo\r\n"},
        {"empty.sqlite", ""},
        {"truncated.db", whole.substr(0, 100)},
        {"scrambled.db", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5A')},
        {"encrypted.db", std::string(4096, '\xA7')},
        {"short.mdb", std::string("\0\x01\0\0Standard Jet DB\0", 20)},
    };
    for (const auto& file : files) {
        const std::string written = folder.write(file.name, file.bytes);
        const opened_database opened = open_tabular_database(written);
        EXPECT_FALSE(opened.database) << file.name;
        EXPECT_TRUE(opened.error.starts_with(not_a_database_message + written + "\n")) << opened.error;
        // The extra 1 is the line break after the path, so a strictly greater size proves that
        // some reason text follows it.
        EXPECT_GT(opened.error.size(), std::string(not_a_database_message).size() + written.size() + 1) << "a reason follows";
        // Opening must not write to a file it refuses, not even to the empty one.
        EXPECT_EQ(testing::read_file_bytes(written), file.bytes) << file.name;
    }
    EXPECT_FALSE(open_tabular_database(folder.file("missing.db")).database);
}

}  // namespace
}  // namespace dravik

// Tables made from a database: the generated SELECT with every name quoted, the first row of field
// names, nulls, blobs, empty texts and values written as text, the order of the output fields, and
// what is told instead of a table.
#include "tables/database_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "support/mdb_writer.h"
#include "support/temp_folder.h"
#include "tables/database_fixtures.h"
#include "tables/table_grid.h"
#include "tables/tabular_database.h"

namespace dravik {
namespace {

// Gives each test a fresh folder, the customers database in it and a default style. The order of
// the members matters: database is opened from a path that folder gives, so folder has to be
// declared first, and as members are destroyed in reverse order the database is let go before its
// folder is removed.
struct database_import_test : ::testing::Test {
    testing::temp_folder folder;
    // Keeps only the database of the answer and drops its error text. A failed opening leaves a
    // null pointer, which is why the tests that use it assert it first.
    std::unique_ptr<tabular_database> database =
        open_tabular_database(testing::write_customers_database(folder.file("shop.db"))).database;
    import_table_style style;

    // Imports by table and fields. The statement "SELECT 1" is a decoy: if it were run in place of
    // the generated SELECT, the cells would show it.
    database_import_answer table(const std::string& name, std::vector<std::string> fields) {
        return calculate_database_html({true, name, std::move(fields), "SELECT 1"}, style, database.get());
    }
    // Imports by statement. Here the table and field are the decoys: used by mistake, they would
    // give a column of customer names.
    database_import_answer query(const std::string& sql) {
        return calculate_database_html({false, "Customers", {"Name"}, sql}, style, database.get());
    }
};

TEST_F(database_import_test, a_table_with_two_output_fields_gives_a_first_row_of_their_names_then_a_row_per_record) {
    ASSERT_TRUE(database);
    // Each field is written with its table's name before it, and both are quoted separately.
    EXPECT_EQ(table_select("Customers", {"Name", "City"}), "SELECT \"Customers\".\"Name\", \"Customers\".\"City\" FROM \"Customers\";");
    // The format reaches the first row only; the record rows below carry no bold tags.
    style.cmdformat = "Bold";
    const database_import_answer answer = table("Customers", {"Name", "City"});
    EXPECT_EQ(answer.error, "");
    // Bo's city is an empty text and gives an empty cell, unlike a null, which is shown as a space
    // that does not break.
    EXPECT_EQ(answer.html,
              "<table>\r\n"
              "<tr><td><b>Name</b></td><td><b>City</b></td></tr>\r\n"
              "<tr><td>Ann</td><td>Oslo</td></tr>\r\n"
              "<tr><td>Bo</td><td></td></tr>\r\n"
              "<tr><td>Zo\xC3\xAB</td><td>\xC3\x85re</td></tr>\r\n"
              "</table>");
}

TEST_F(database_import_test, nulls_show_a_space_blobs_their_size_and_markup_is_written_as_text) {
    ASSERT_TRUE(database);
    style.txtborder = "1";
    // One statement covers the kinds of value. Ann's Notes is null and Bo's holds markup
    // characters, the alias puts markup into a field name, and the two blobs differ in size, the
    // empty one being still a blob and not a null. The columns without an alias are named by their
    // own expression text, so the first row shows x'00ff10' and zeroblob(0).
    const database_import_answer answer =
        query("SELECT Notes AS [<i>n</i>], x'00ff10', zeroblob(0), Age FROM Customers WHERE Name <> 'Zo\xC3\xAB'");
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.html,
              "<table border=\"1\">\r\n"
              "<tr><td>&lt;i&gt;n&lt;/i&gt;</td><td>x'00ff10'</td><td>zeroblob(0)</td><td>Age</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td>(binary, 3 bytes)</td><td>(binary, 0 bytes)</td><td>34</td></tr>\r\n"
              "<tr><td>&lt;b&gt;&amp;</td><td>(binary, 3 bytes)</td><td>(binary, 0 bytes)</td><td>41</td></tr>\r\n"
              "</table>");
}

TEST_F(database_import_test, tables_and_fields_whose_names_hold_blanks_or_quotes_import_whole) {
    // A second file beside shop.db, whose names and values would break a statement or a table that
    // took them in unchanged.
    const std::unique_ptr<tabular_database> odd = open_tabular_database(testing::write_sqlite_database(folder.file("odd.db"),
        "CREATE TABLE [Order Lines] ([Line No] INTEGER, [Pic] BLOB, [Say \"hi\"] TEXT);"
        "INSERT INTO [Order Lines] VALUES (1, x'0102', '</table><b>x');"
        "INSERT INTO [Order Lines] VALUES (2, NULL, 'a<b & c');"
        "CREATE TABLE [Odd \"Name\"] ([it's] INTEGER); INSERT INTO [Odd \"Name\"] VALUES (7);")).database;
    ASSERT_TRUE(odd);
    // A quote inside a quoted name is doubled, so Say "hi" stays one name in the statement.
    EXPECT_EQ(import_statement({true, "Order Lines", {"Line No", "Say \"hi\""}, ""}),
              "SELECT \"Order Lines\".\"Line No\", \"Order Lines\".\"Say \"\"hi\"\"\" FROM \"Order Lines\";");
    const database_import_answer lines =
        calculate_database_html({true, "Order Lines", {"Line No", "Pic", "Say \"hi\""}, ""}, style, odd.get());
    EXPECT_EQ(lines.error, "");
    // The grid is read back from the markup with the escaped characters restored. The text holding
    // a closing table tag therefore has to arrive as one cell; unescaped, it would have ended the
    // table early. The null still reads as its entity.
    EXPECT_EQ(testing::table_grid(lines.html),
              (std::vector<std::vector<std::string>>{{"Line No", "Pic", "Say \"hi\""},
                                                     {"1", "(binary, 2 bytes)", "</table><b>x"},
                                                     {"2", "&nbsp;", "a<b & c"}}));
    // The apostrophe needs no escaping in a cell and comes out as it is.
    const database_import_answer quoted = calculate_database_html({true, "Odd \"Name\"", {"it's"}, ""}, style, odd.get());
    EXPECT_EQ(quoted.html, "<table>\r\n<tr><td>it's</td></tr>\r\n<tr><td>7</td></tr>\r\n</table>");
}

TEST_F(database_import_test, an_mdb_table_whose_name_holds_a_blank_imports_with_its_cells_as_text) {
    const std::string path = folder.file("shop.mdb");
    // The records hold a number and a text, and both must come out as text cells.
    testing::write_mdb_file(path, {{"Order Lines",
                                    {{"Line No", testing::mdb_column::kind::long_integer}, {"Item Name"}},
                                    {{1L, std::string("</table><b>x")}, {2L, std::string("Malm\xC3\xB6 & Co")}}}});
    const opened_database opened = open_tabular_database(path);
    // Opening must have succeeded before opened.database is dereferenced on the next line.
    ASSERT_EQ(opened.error, "");
    ASSERT_EQ(opened.database->tables(), std::vector<std::string>{"Order Lines"});
    // The fields are asked for in the reverse of the table's own order, and the cells must follow
    // the request.
    const database_import_answer answer =
        calculate_database_html({true, "Order Lines", {"Item Name", "Line No"}, ""}, style, opened.database.get());
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(testing::table_grid(answer.html), (std::vector<std::vector<std::string>>{
                                                    {"Item Name", "Line No"}, {"</table><b>x", "1"}, {"Malm\xC3\xB6 & Co", "2"}}));
}

TEST_F(database_import_test, the_columns_follow_the_output_list_in_its_order_and_repeats) {
    ASSERT_TRUE(database);
    // Age is asked for twice and must fill two columns; Zoë's null age then shows as a space in
    // both.
    const database_import_answer answer = table("Customers", {"Age", "Name", "Age"});
    EXPECT_EQ(answer.html,
              "<table>\r\n<tr><td>Age</td><td>Name</td><td>Age</td></tr>\r\n"
              "<tr><td>34</td><td>Ann</td><td>34</td></tr>\r\n<tr><td>41</td><td>Bo</td><td>41</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td>Zo\xC3\xAB</td><td>&nbsp;</td></tr>\r\n</table>");
}

TEST_F(database_import_test, the_query_is_used_when_the_table_is_not_chosen) {
    ASSERT_TRUE(database);
    // The fixture puts one record into Order Lines, so the count is 1. The helper also names
    // Customers and Name, which must have no effect.
    const database_import_answer answer = query("SELECT COUNT(*) AS n FROM [Order Lines]");
    EXPECT_EQ(answer.html, "<table>\r\n<tr><td>n</td></tr>\r\n<tr><td>1</td></tr>\r\n</table>");
}

TEST_F(database_import_test, what_cannot_be_imported_is_told_with_the_engines_reason_and_nothing_runs_without_a_choice) {
    ASSERT_TRUE(database);
    // The answers are worked out in turn while the array is filled, all but the last on the same
    // open database, so a refused or failed statement must leave it fit for the next one. Errors
    // from running a statement quote it first and give the reason on a second line. A table name
    // that is not listed gets the request to choose a table, not the engine's own complaint, and a
    // query of blanks counts as empty. With no database even a valid statement is answered by
    // no_database_message.
    const struct {
        const char* name;
        database_import_answer answer;
        std::string error;
    } cases[] = {
        {"a misspelt query", query("SELEC Name FROM Customers"),
         "Error while opening SQL Query SELEC Name FROM Customers\nnear \"SELEC\": syntax error"},
        {"a query that would change the file", query("DELETE FROM Customers"),
         "Error while opening SQL Query DELETE FROM Customers\nThe query would change the database."},
        {"a field the table lacks", table("Customers", {"Nope"}),
         "Error while opening SQL Query SELECT \"Customers\".\"Nope\" FROM \"Customers\";\nno such column: Customers.Nope"},
        {"no table chosen", table("", {"Name"}), choose_table_message},
        {"a table the file does not list", table("Customer", {"Name"}), choose_table_message},
        {"no output fields", table("Customers", {}), choose_fields_message},
        {"an empty query", query(""), type_query_message},
        {"a query of blanks", query(" \r\n"), type_query_message},
        {"no records", query("SELECT Name FROM Customers WHERE Age > 100"), no_records_message},
        {"no database", calculate_database_html({false, "", {}, "SELECT 1"}, style, nullptr), no_database_message},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.error, c.error) << c.name;
        // An error never comes with part of a table.
        EXPECT_EQ(c.answer.html, "") << c.name;
    }
}

TEST_F(database_import_test, a_first_row_format_no_list_item_gives_keeps_the_field_names) {
    ASSERT_TRUE(database);
    // An unknown format adds no tags to the names, but the first row itself must stay.
    style.cmdformat = "Plain";
    EXPECT_EQ(query("SELECT 1 AS n").html, "<table>\r\n<tr><td>n</td></tr>\r\n<tr><td>1</td></tr>\r\n</table>");
}

// An endless query would grow the table until memory runs out: past 100,000 cells it goes on
// only when the user agrees, and "no" ends the statement there.
TEST_F(database_import_test, a_query_past_100000_cells_reads_on_only_when_the_user_agrees) {
    ASSERT_TRUE(database);
    // This recursion has no end of its own, so the test finishes only if the refusal really stops
    // the statement. Every record gives two cells, which brings the question at about 50,000
    // records.
    const std::string endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i, i FROM n";
    std::vector<std::string> asked;
    const database_import_answer declined = calculate_database_html({false, "", {}, endless}, style, database.get(),
                                                                    [&](const std::string& question) {
                                                                        asked.push_back(question);
                                                                        return false;
                                                                    });
    // Saying no is the user's choice and not a failure: there is no table and no error text
    // either.
    EXPECT_EQ(declined.html, "");
    EXPECT_EQ(declined.error, "");
    ASSERT_EQ(asked.size(), 1u);
    // rfind from position 0 tests for a beginning only, so the rest of the question may change
    // freely.
    EXPECT_EQ(asked[0].rfind("The query answers more than 100,000 cells (", 0), 0u) << asked[0];

    // Emptied so that the count below covers the second import alone.
    asked.clear();
    // 60,000 records of two cells make 120,000, enough to pass the limit once and still come to an
    // end.
    const std::string bounded = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) SELECT i, i FROM n";
    const database_import_answer agreed = calculate_database_html({false, "", {}, bounded}, style, database.get(),
                                                                  [&](const std::string& question) {
                                                                      asked.push_back(question);
                                                                      return true;
                                                                  });
    EXPECT_EQ(asked.size(), 1u) << "asked once, not at every row after";
    // One line break after the opening tag, one after the row of names and one after each of the
    // 60,000 records make 60,002; the closing tag has none.
    EXPECT_EQ(std::count(agreed.html.begin(), agreed.html.end(), '\n'), 60002);
    // The refused statement was cut short on this same database, and that must not carry over to
    // later ones.
    EXPECT_NE(database->run("SELECT 1").error, "interrupted") << "the database answers the next statement";
}

TEST(database_open, a_pipe_is_refused_without_waiting_for_a_writer) {
    testing::temp_folder folder;
    const std::string pipe = folder.file("shop.db");
    // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
    // here, so an opener that did not look at the kind of file first would hang this test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const opened_database opened = open_tabular_database(pipe);
    EXPECT_EQ(opened.database, nullptr);
    // The path stands twice: once after the general message and once at the start of the reason.
    EXPECT_EQ(opened.error, not_a_database_message + pipe + "\n" + pipe + " is not a regular file.");
}

}  // namespace
}  // namespace dravik

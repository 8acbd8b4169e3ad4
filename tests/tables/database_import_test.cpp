// Tables made from a database: the generated SELECT, the first row of field names, nulls, empty
// texts and unescaped values, the order of the output fields, and failing statements.
#include "tables/database_import.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tables/database_fixtures.h"
#include "tables/tabular_database.h"

namespace dravik {
namespace {

struct database_import_test : ::testing::Test {
    testing::temp_folder folder;
    std::unique_ptr<tabular_database> database =
        open_tabular_database(testing::write_customers_database(folder.file("shop.db"))).database;
    import_table_style style;

    database_import_answer table(const std::string& name, std::vector<std::string> fields) {
        return calculate_database_html({true, name, std::move(fields), "SELECT 1"}, style, database.get());
    }
    database_import_answer query(const std::string& sql) {
        return calculate_database_html({false, "Customers", {"Name"}, sql}, style, database.get());
    }
};

TEST_F(database_import_test, a_table_with_two_output_fields_gives_a_first_row_of_their_names_then_a_row_per_record) {
    ASSERT_TRUE(database);
    EXPECT_EQ(table_select("Customers", {"Name", "City"}), "SELECT Customers.Name, Customers.City FROM [Customers];");
    style.cmdformat = "Bold";
    const database_import_answer answer = table("Customers", {"Name", "City"});
    EXPECT_EQ(answer.failed_sql, "");
    EXPECT_EQ(answer.html,
              "<table>\r\n"
              "<tr><td><b>Name</b></td><td><b>City</b></td></tr>\r\n"
              "<tr><td>Ann</td><td>Oslo</td></tr>\r\n"
              "<tr><td>Bo</td><td></td></tr>\r\n"
              "<tr><td>Zo\xC3\xAB</td><td>\xC3\x85re</td></tr>\r\n"
              "</table>");
}

TEST_F(database_import_test, nulls_show_a_space_markup_stays_unescaped_and_a_blob_leaves_its_cell_out) {
    ASSERT_TRUE(database);
    style.txtborder = "1";
    const database_import_answer answer = query("SELECT Notes, x'00', Age FROM Customers WHERE Name <> 'Zo\xC3\xAB'");
    EXPECT_EQ(answer.html,
              "<table border=\"1\">\r\n"
              "<tr><td>Notes</td><td>x'00'</td><td>Age</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td>34</td></tr>\r\n"
              "<tr><td><b>&</td><td>41</td></tr>\r\n"
              "</table>");
}

TEST_F(database_import_test, the_columns_follow_the_output_list_in_its_order_and_repeats) {
    ASSERT_TRUE(database);
    const database_import_answer answer = table("Customers", {"Age", "Name", "Age"});
    EXPECT_EQ(answer.html,
              "<table>\r\n<tr><td>Age</td><td>Name</td><td>Age</td></tr>\r\n"
              "<tr><td>34</td><td>Ann</td><td>34</td></tr>\r\n<tr><td>41</td><td>Bo</td><td>41</td></tr>\r\n"
              "<tr><td>&nbsp;</td><td>Zo\xC3\xAB</td><td>&nbsp;</td></tr>\r\n</table>");
}

TEST_F(database_import_test, the_query_is_used_when_the_table_is_not_chosen_and_an_empty_one_answers_nothing) {
    ASSERT_TRUE(database);
    EXPECT_EQ(query("").html, "");
    EXPECT_EQ(query("").failed_sql, "");
    const database_import_answer answer = query("SELECT COUNT(*) AS n FROM [Order Lines]");
    EXPECT_EQ(answer.html, "<table>\r\n<tr><td>n</td></tr>\r\n<tr><td>1</td></tr>\r\n</table>");
}

TEST_F(database_import_test, statements_that_cannot_be_opened_answer_the_failure_with_the_statement) {
    ASSERT_TRUE(database);
    const struct {
        database_import_answer answer;
        std::string sql;
    } failures[] = {
        {query("SELEC Name FROM Customers"), "SELEC Name FROM Customers"},
        {query("DELETE FROM Customers"), "DELETE FROM Customers"},
        {table("Order Lines", {"Qty"}), "SELECT Order Lines.Qty FROM [Order Lines];"},
        {table("Customers", {}), "SELECT  FROM [Customers];"},
        {table("", {"Name"}), "SELECT .Name FROM [];"},
        {calculate_database_html({true, "Customers", {"Name"}, ""}, style, nullptr), "SELECT Customers.Name FROM [Customers];"},
        {calculate_database_html({false, "", {}, "SELECT 1"}, style, nullptr), "SELECT 1"},
    };
    for (const auto& failure : failures) {
        EXPECT_EQ(failure.answer.failed_sql, failure.sql);
        EXPECT_EQ(failure.answer.html, "888ERROR888") << failure.sql;
    }
}

}  // namespace
}  // namespace dravik

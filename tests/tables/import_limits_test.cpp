// The limits of an imported table, from either page of the import: past the ceiling it is refused
// whatever the user answers, between the asking size and the ceiling it is made only once the user
// agrees (and a query keeps asking as it grows), below it it is made; control characters in the
// data come out as U+FFFD, counted in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tables/database_fixtures.h"
#include "tables/database_import.h"
#include "tables/table_grid.h"
#include "tables/tabular_database.h"
#include "tables/text_import.h"

namespace dravik {
namespace {

enum class outcome { refused, asked_and_imported, imported };

struct limit_case {
    const char* name;
    // Makes the import in `folder`, answering every question with yes and noting it in `asked`.
    std::function<text_import_answer(const testing::temp_folder& folder, const import_question& ask)> import;
    outcome expected;
    // What the answer's error (refused) or notice (imported) must hold.
    std::string told;
};

text_import_answer from_text(const testing::temp_folder& folder, const std::string& bytes, const import_question& ask) {
    text_import_source source;
    source.txtfile = folder.write("data.csv", bytes);
    source.cmbdeli = "Comma ,";
    return calculate_from_text_html(source, {}, nullptr, ask);
}

text_import_answer from_query(const testing::temp_folder& folder, const std::string& sql, const import_question& ask) {
    const std::unique_ptr<tabular_database> database =
        open_tabular_database(testing::write_customers_database(folder.file("shop.db"))).database;
    if (!database) return {"", "the fixture database did not open", ""};
    database_import_answer answer = calculate_database_html({false, "", {}, sql}, {}, database.get(), ask);
    return {std::move(answer.html), std::move(answer.error), std::move(answer.notice)};
}

std::string ragged_file() {
    std::string file(999'999, ',');
    file += "\r\n";
    for (int row = 0; row < 30'000; ++row) file += "x\r\n";
    return file;
}

std::string wide_file() {
    std::string file;
    for (int field = 0; field < 60'000; ++field) file += "ab,";
    file += "end\r\nshort\r\n";
    return file;
}

const std::string endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";

TEST(import_limits, past_the_ceiling_refused_between_asked_below_imported_and_controls_replaced) {
    const limit_case cases[] = {
        {"ragged: one row a million fields wide, then 30,000 one-field rows",
         [](const auto& folder, const auto& ask) { return from_text(folder, ragged_file(), ask); }, outcome::refused,
         "A table of 30,001,000,000 cells ("},
        {"wide: 60,001 fields, then one short row",
         [](const auto& folder, const auto& ask) { return from_text(folder, wide_file(), ask); },
         outcome::asked_and_imported, "1 row shorter than the widest is filled with empty cells to its 60,001 cells."},
        {"tall: ten million and one rows",
         [](const auto& folder, const auto& ask) {
             std::string file;
             file.reserve(20'000'002);
             for (int row = 0; row < 10'000'001; ++row) file += "x\n";
             return from_text(folder, file, ask);
         },
         outcome::refused, "A table of 10,000,001 cells ("},
        {"a query that never ends",
         [](const auto& folder, const auto& ask) {
             return from_query(folder, endless + "SELECT i, printf('%.4000000c', 'x') FROM n", ask);
         },
         outcome::refused, "The query answers more than "},
        {"a 20 MB cell of a database",
         [](const auto& folder, const auto& ask) { return from_query(folder, "SELECT printf('%.20000000c', 'y')", ask); },
         outcome::asked_and_imported, ""},
        {"control characters in a file",
         [](const auto& folder, const auto& ask) {
             return from_text(folder, "a\x01z,\x1B[0m,\x7F,\xC2\x85,tab\tkept\r\nline\xC2\xA0two,x,y,z,w", ask);
         },
         outcome::imported, "4 control characters of the data (other than tab and line breaks) are shown as \xEF\xBF\xBD."},
        {"control characters in a database",
         [](const auto& folder, const auto& ask) { return from_query(folder, "SELECT 'a' || char(1) || 'b' AS x", ask); },
         outcome::imported, "1 control character of the data (other than tab and line breaks) is shown as \xEF\xBF\xBD."},
    };
    for (const limit_case& c : cases) {
        testing::temp_folder folder;
        std::vector<std::string> asked;
        const text_import_answer answer = c.import(folder, [&](const std::string& question) {
            asked.push_back(question);
            return true;
        });
        switch (c.expected) {
            case outcome::refused:
                EXPECT_EQ(answer.html, "") << c.name;
                EXPECT_EQ(answer.error.rfind(c.told, 0), 0u) << c.name << ": " << answer.error;
                EXPECT_NE(answer.error.find("more than an imported table may hold (10,000,000 cells, 256.0 MB). Nothing is "
                                            "inserted."),
                          std::string::npos)
                    << c.name << ": " << answer.error;
                break;
            case outcome::asked_and_imported:
                EXPECT_EQ(answer.error, "") << c.name;
                EXPECT_NE(answer.html, "") << c.name;
                ASSERT_EQ(asked.size(), 1u) << c.name;
                EXPECT_NE(asked[0].find(c.told), std::string::npos) << c.name << ": " << asked[0];
                break;
            case outcome::imported:
                EXPECT_EQ(answer.error, "") << c.name;
                EXPECT_TRUE(asked.empty()) << c.name;
                EXPECT_EQ(answer.notice, c.told) << c.name;
                EXPECT_EQ(answer.html.find_first_of(std::string("\x01\x1B\x7F", 3)), std::string::npos) << c.name;
                EXPECT_EQ(answer.html.find("\xC2\x85"), std::string::npos) << c.name;
                EXPECT_NE(answer.html.find("a\xEF\xBF\xBD"), std::string::npos) << c.name;
                break;
        }
    }
}

// The file's own characters that are no control characters stay as they were: a tab, a line
// break inside quotes, a no-break space.
TEST(import_limits, only_control_characters_are_replaced) {
    testing::temp_folder folder;
    const text_import_answer answer =
        from_text(folder, "\"tab\there\",\"two\r\nlines\",\xC2\xA0,\x01\r\n", [](const std::string&) { return false; });
    ASSERT_EQ(answer.error, "");
    EXPECT_EQ(testing::table_grid(answer.html),
              (std::vector<std::vector<std::string>>{{"tab\there", "two\r\nlines", "\xC2\xA0", "\xEF\xBF\xBD"}}));
}

// A query keeps asking each time its cells or its bytes have doubled since the last question (at
// 100,000 and 200,000 cells, then at 5 MB, which these rows pass first), and a "no" at any of
// them ends it with nothing inserted.
TEST(import_limits, a_growing_query_asks_at_each_step_and_a_later_no_inserts_nothing) {
    testing::temp_folder folder;
    std::vector<std::string> asked;
    const text_import_answer answer =
        from_query(folder, endless + "SELECT i, i FROM n", [&](const std::string& question) {
            asked.push_back(question);
            return asked.size() < 3;
        });
    EXPECT_EQ(answer.html, "");
    EXPECT_EQ(answer.error, "");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].rfind("The query answers more than 100,000 cells (", 0), 0u) << asked[0];
    EXPECT_EQ(asked[1].rfind("The query answers more than 200,000 cells (", 0), 0u) << asked[1];
    EXPECT_EQ(asked[2].rfind("The query's table passes 5.0 MB (", 0), 0u) << asked[2];
}

}  // namespace
}  // namespace dravik

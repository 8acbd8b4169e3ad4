// A text import is measured as it will be written, each cell with its references and replaced
// characters: a table just under the ceiling once escaped is made (asked about first when it has
// many cells, with exactly its size), one just over it is refused, whatever its source's size.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tables/text_import.h"

namespace dravik {
namespace {

// Small limits, so that a table at the ceiling is a few kilobytes.
constexpr import_limits small_limits{1000, 4096, 20};

struct measure_case {
    const char* name;
    std::string cell;           // every field of every row
    std::size_t written_cell;   // the bytes its text takes once written
    std::size_t columns;
};

const measure_case kinds[] = {
    {"ampersands", std::string(40, '&'), 200, 1},
    {"angle brackets", "<><><><><>", 40, 2},
    {"plain text", "abcd", 4, 3},
    {"control characters", [] {
         std::string cell;
         for (int i = 0; i < 20; ++i) cell += "\x01\x7F\xC2\x85";  // C0, DEL and C1 each become U+FFFD
         return cell;
     }(),
     180, 1},
};

// The file: `rows` lines of the case's fields joined by commas.
std::string rows_of(const measure_case& c, std::size_t rows) {
    std::string line;
    for (std::size_t column = 0; column < c.columns; ++column) line += (column ? "," : "") + c.cell;
    std::string text;
    for (std::size_t row = 0; row < rows; ++row) text += line + "\r\n";
    return text;
}

// The table's size as written: "<table>\r\n", per row "<tr></tr>\r\n", per cell "<td></td>" and
// its text, "</table>".
std::uintmax_t table_size(const measure_case& c, std::size_t rows) {
    return 9 + rows * (11 + c.columns * (9 + c.written_cell)) + 8;
}

enum class measured_outcome { imported, asked, refused };

TEST(import_measure, cells_count_as_written_just_under_the_ceiling_made_just_over_refused) {
    for (const measure_case& c : kinds) {
        std::size_t under = 0;
        while (table_size(c, under + 1) <= small_limits.most_bytes) ++under;
        for (const std::size_t rows : {under, under + 1}) {
            SCOPED_TRACE(std::string(c.name) + (rows == under ? ", just under" : ", just over"));
            const std::uintmax_t size = table_size(c, rows);
            const std::uintmax_t cells = rows * c.columns;
            const measured_outcome expected = size > small_limits.most_bytes             ? measured_outcome::refused
                                     : cells > small_limits.most_cells_unasked ? measured_outcome::asked
                                                                               : measured_outcome::imported;
            std::vector<std::string> asked;
            const text_import_answer answer = text_table_html(rows_of(c, rows), ",", {}, nullptr,
                                                              [&](const std::string& question) {
                                                                  asked.push_back(question);
                                                                  return true;
                                                              },
                                                              small_limits);
            if (expected == measured_outcome::refused) {
                EXPECT_EQ(answer.html, "");
                EXPECT_EQ(answer.error, too_large_import_message("A table of " + grouped_number(cells) + " cells (" +
                                                                     megabytes_text(size) + ")",
                                                                 small_limits));
                EXPECT_TRUE(asked.empty());
                continue;
            }
            EXPECT_EQ(answer.error, "");
            EXPECT_EQ(answer.html.size(), size) << "the measure is the table's size";
            if (expected == measured_outcome::asked) EXPECT_EQ(asked, std::vector<std::string>{large_table_question(cells, size)});
            else EXPECT_TRUE(asked.empty());
        }
    }
}

// The first row's format and a short row add to the measure as they add to the table.
TEST(import_measure, the_question_names_the_size_of_the_table_inserted) {
    import_table_style style;
    style.cmdformat = "Bold and Colored";
    style.txtcolor = "\"red\" & <blue>";
    style.txtborder = "1";
    std::string text = "H&1,H<2>,H3\r\n";
    for (int row = 0; row < 10; ++row) text += "a&b,<c>\x01\r\nlast\r\n";
    std::string asked;
    const text_import_answer answer = text_table_html(text, ",", style, nullptr,
                                                      [&](const std::string& question) {
                                                          asked = question;
                                                          return true;
                                                      },
                                                      {1000, 1u << 20, 1});
    ASSERT_EQ(answer.error, "");
    EXPECT_EQ(asked, large_table_question(63, answer.html.size(), 20, 3));
}

// The file at the program's own ceiling: lines of "&" whose source is a fifth of the
// ceiling. Just under, the question names the escaped size (and No inserts nothing); just over,
// it is refused before a byte of the table is written.
TEST(import_measure, a_file_of_ampersands_is_judged_by_its_markup_at_the_ceiling) {
    const measure_case ampersands{"two columns of 511 ampersands", std::string(511, '&'), 5 * 511, 2};
    std::size_t under = (most_import_bytes - 17) / (11 + 2 * (9 + 5 * 511));
    ASSERT_LE(table_size(ampersands, under), most_import_bytes);
    ASSERT_GT(table_size(ampersands, under + 1), most_import_bytes);
    testing::temp_folder folder;
    for (const std::size_t rows : {under, under + 1}) {
        const text_import_source source{folder.write("amp.csv", rows_of(ampersands, rows)), "Comma ,", ""};
        std::vector<std::string> asked;
        const text_import_answer answer = calculate_from_text_html(source, {}, nullptr, [&](const std::string& question) {
            asked.push_back(question);
            return question.ends_with("Read it whole to make a table?");
        });
        EXPECT_EQ(answer.html, "");
        const std::uintmax_t size = table_size(ampersands, rows);
        if (rows == under) {
            ASSERT_EQ(asked.size(), 2u);
            EXPECT_EQ(asked[1], large_table_question(rows * 2, size));
            EXPECT_EQ(answer.error, "");
        } else {
            EXPECT_EQ(asked.size(), 1u) << "no question about a table that is refused";
            EXPECT_EQ(answer.error,
                      too_large_import_message("A table of " + grouped_number(rows * 2) + " cells (" + megabytes_text(size) + ")"));
        }
    }
}

}  // namespace
}  // namespace dravik

/*
 * Checks the markup appended for new table rows and the limit on the number of cells in a table.
 */
#include "shared/table_rows.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(table_rows, plain_rows_hold_one_empty_cell_per_column_with_crlf_between) {
    const struct {
        long rows, columns;
        const char* markup;
    } cases[] = {
        {2, 1, "\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>"},
        {1, 2, "\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n   <td>&nbsp;</td>\r\n  </tr>"},
        {1, 0, "\r\n  <tr>\r\n  </tr>"},
        {0, 3, ""},
        {-2, 3, ""},
    };
    for (const auto& c : cases) {
        // Starting with text shows that rows are added behind it, and that a row count of zero or
        // less adds nothing.
        std::string markup = "<table>";
        append_plain_rows(markup, c.rows, c.columns);
        EXPECT_EQ(markup, std::string("<table>") + c.markup) << c.rows << " x " << c.columns;
    }
}

// 316 x 316 is 99856 and fits, 317 x 317 is 100489 and does not. Two negative counts have a large
// positive product, so the product alone cannot decide.
TEST(table_rows, tables_past_100000_cells_are_too_large) {
    EXPECT_FALSE(table_too_large(316, 316));
    EXPECT_FALSE(table_too_large(100000, 1));
    EXPECT_TRUE(table_too_large(100001, 1));
    EXPECT_TRUE(table_too_large(317, 317));
    EXPECT_TRUE(table_too_large(32767, 32767));
    EXPECT_FALSE(table_too_large(-32768, -32768)) << "negative counts build nothing";
    EXPECT_FALSE(table_too_large(-5, 400000));
}

}  // namespace
}  // namespace dravik

/*
 * Checks the reading of the three row colours from a small text file and the choice of a colour
 * for a result row. Each case writes its file, or none, into a fresh folder and compares all three
 * colours.
 */
#include "publish/link_row_colours.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct colours_case {
    std::string name;
    std::optional<std::string> file;  // nothing: no file
    // In the order ok, error, not checked. Empty braces take the struct's own defaults, so those
    // cases follow if the defaults change.
    link_row_colours expected;
};

class row_colours_test : public ::testing::TestWithParam<colours_case> {};

TEST_P(row_colours_test, reads_three_numbers_or_keeps_all_defaults) {
    testing::temp_folder folder;
    if (GetParam().file) folder.write("linksverify.conf", *GetParam().file);
    const link_row_colours read = read_link_row_colours(folder.file("linksverify.conf"));
    EXPECT_EQ(read.ok, GetParam().expected.ok);
    EXPECT_EQ(read.error, GetParam().expected.error);
    EXPECT_EQ(read.not_checked, GetParam().expected.not_checked);
}

// The file counts as a whole: 1,2 and 1,red,3 give three defaults, not the numbers that could be
// read.
INSTANTIATE_TEST_SUITE_P(
    files, row_colours_test,
    ::testing::Values(colours_case{"one_a_line", "255\r\n65280\r\n16711680\r\n", {255, 65280, 16711680}},
                      colours_case{"commas", "1,2,3", {1, 2, 3}},
                      colours_case{"missing_file", std::nullopt, {}},
                      colours_case{"short_file", "1,2", {}},
                      colours_case{"not_numbers", "1,red,3", {}},
                      colours_case{"empty_file", "", {}}),
    testing::case_name());

TEST(row_colours, a_row_takes_the_colour_of_its_state) {
    const link_row_colours colours{1, 2, 3};
    result_row row;
    // A new row has not been checked, so it takes the third colour.
    EXPECT_EQ(colours.of(row), 3u);
    row.icon = row_icon::ok;
    EXPECT_EQ(colours.of(row), 1u);
    row.icon = row_icon::error;
    EXPECT_EQ(colours.of(row), 2u);
}

}  // namespace
}  // namespace dravik

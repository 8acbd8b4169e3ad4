#include "tools/page_weight.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct scan_case {
    std::string name;
    std::string page;
    std::int64_t total;
    std::string lines_or_failure;
};

class dependency_scan_test : public ::testing::TestWithParam<scan_case> {
protected:
    void SetUp() override {
        folder.write("a.gif", std::string(12481, 'x'));
        folder.write("my pic.gif", std::string(7, 'x'));
        folder.write("Applet.class", std::string(30, 'x'));
    }
    testing::temp_folder folder;
};

TEST_P(dependency_scan_test, counts_the_named_files) {
    const dependency_scan scan = scan_dependencies(GetParam().page, folder.path());
    EXPECT_EQ(scan.failed ? scan.failure : scan.lines, GetParam().lines_or_failure);
    EXPECT_EQ(scan.total_bytes, GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    pages, dependency_scan_test,
    ::testing::Values(
        scan_case{"double_quotes", R"(<img src="a.gif">)", 12481, "\r\na.gif12481"},
        scan_case{"single_quotes_and_none_measure_the_same", "<img src='a.gif'><IMG SRC=a.gif>", 24962,
                  "\r\na.gif12481\r\na.gif12481"},
        scan_case{"embed_and_applet", "<embed src=a.gif><applet code=Applet.class>", 12511,
                  "\r\na.gif12481\r\nApplet.class30"},
        scan_case{"percent_escape_measures_a_blank_and_shows_as_written", "<img src=my%20pic.gif>", 7,
                  "\r\nmy%20pic.gif7"},
        scan_case{"blank_before_the_equals_does_no_harm", "<img src =a.gif>", 12481, "\r\na.gif12481"},
        scan_case{"blank_after_the_equals_empties_the_value", "<img src= a.gif>", 0, "Error: File  Not Found "},
        scan_case{"image_without_src", "<img alt=x>", 0, "Error: File  Not Found "},
        scan_case{"web_address", "<img src=http://h/a.gif>", 0, "Error: File http://h/a.gif Not Found "},
        scan_case{"other_tags_add_nothing", "<a href=a.gif><link href=a.gif><script src=a.gif><object data=a.gif>", 0,
                  ""},
        scan_case{"a_lt_without_gt_after_a_counted_file", "<img src=a.gif> <p", 12481,
                  "Error: File a.gif Not Found "},
        scan_case{"a_lt_without_gt_at_the_very_start_is_passed_over", "<", 0, ""}),
    testing::case_name());

TEST(page_weight, figures_in_kilobytes_of_1000_bytes_and_modem_times) {
    const page_weight_figures figures = weigh_page(19, 12481, '.');
    EXPECT_EQ(figures.document_kb, "0.019");
    EXPECT_EQ(figures.dependencies_kb, "12.481");
    EXPECT_EQ(figures.total_kb, "12.5");
    EXPECT_EQ(figures.times, (std::array<std::string, 3>{"8 sec", "4 sec", "2 sec"}));
    EXPECT_EQ(weigh_page(2, 0, ',').document_kb, "0,002");
    EXPECT_EQ(weigh_page(980, 0, '.').dependencies_kb, "0");
    EXPECT_EQ(general_number(1.0 / 3, '.'), "0.333333333333333");
}

}  // namespace
}  // namespace dravik

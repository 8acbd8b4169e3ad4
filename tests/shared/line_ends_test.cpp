#include "shared/line_ends.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

struct lf_case {
    std::string name;
    std::string text;
    std::string written;
};

class lf_line_ends : public ::testing::TestWithParam<lf_case> {};

TEST_P(lf_line_ends, every_crlf_is_written_as_lf_and_nothing_else_changes) {
    const lf_case& c = GetParam();
    std::string out = "kept ";
    append_with_lf_line_ends(out, c.text);
    EXPECT_EQ(out, "kept " + c.written);
}

INSTANTIATE_TEST_SUITE_P(
    line_ends, lf_line_ends,
    ::testing::Values(lf_case{"empty", "", ""}, lf_case{"no_line_end", "<p>a</p>", "<p>a</p>"},
                      lf_case{"crlf_lines", "a\r\nb\r\n", "a\nb\n"}, lf_case{"lf_alone", "a\nb", "a\nb"},
                      lf_case{"lone_cr_inside", "a\rb", "a\rb"}, lf_case{"lone_cr_at_the_end", "a\r", "a\r"},
                      lf_case{"cr_before_a_crlf", "\r\r\n", "\r\n"}, lf_case{"crlf_at_the_start", "\r\nx", "\nx"},
                      lf_case{"non_ascii_around_it", "\xC3\xA9\r\n\xE2\x82\xAC", "\xC3\xA9\n\xE2\x82\xAC"}),
    testing::case_name{});

TEST(line_ends, a_text_is_lf_only_when_it_has_line_ends_and_every_one_is_an_lf) {
    EXPECT_EQ(line_ends_of("a\nb\n"), line_end_style::lf);
    EXPECT_EQ(line_ends_of("\n"), line_end_style::lf);
    for (const char* text : {"", "one line", "a\r\nb", "a\nb\r\n", "a\rb", "a\nb\r"})
        EXPECT_EQ(line_ends_of(text), line_end_style::crlf) << text;
}

}  // namespace
}  // namespace dravik

#include "shared/line_ends.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

struct lf_case {
    std::string name;
    std::string text;
    std::string written;  // after "kept "; "kept " alone when the text is refused
    std::size_t answer;   // the text's size, or the offset of the byte that is no character
};

class lf_line_ends : public ::testing::TestWithParam<lf_case> {};

TEST_P(lf_line_ends, every_crlf_is_written_as_lf_and_nothing_else_changes) {
    const lf_case& c = GetParam();
    std::string out = "kept ";
    EXPECT_EQ(append_utf8_with_lf_line_ends(out, c.text), c.answer);
    EXPECT_EQ(out, "kept " + c.written);
}

// Long runs of plain bytes are copied eight at a time: a CR or a non-ASCII byte in any place of
// such a run is still seen.
TEST(line_ends, a_crlf_or_a_character_at_every_place_of_a_long_run_is_handled) {
    for (std::size_t at = 0; at < 24; ++at) {
        for (const std::string_view inserted : {std::string_view("\r\n"), std::string_view("\xC3\xA9"), std::string_view("\r")}) {
            std::string text(24, 'a');
            text.insert(at, inserted);
            std::string expected = text;
            if (inserted == "\r\n") expected.erase(at, 1);
            std::string out;
            EXPECT_EQ(append_utf8_with_lf_line_ends(out, text), text.size()) << at;
            EXPECT_EQ(out, expected) << at;
        }
        std::string broken(24, 'a');
        broken.insert(at, "\xFF");
        std::string out;
        EXPECT_EQ(append_utf8_with_lf_line_ends(out, broken), at);
        EXPECT_EQ(out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    line_ends, lf_line_ends,
    ::testing::Values(lf_case{"empty", "", "", 0}, lf_case{"no_line_end", "<p>a</p>", "<p>a</p>", 8},
                      lf_case{"crlf_lines", "a\r\nb\r\n", "a\nb\n", 6}, lf_case{"lf_alone", "a\nb", "a\nb", 3},
                      lf_case{"lone_cr_inside", "a\rb", "a\rb", 3}, lf_case{"lone_cr_at_the_end", "a\r", "a\r", 2},
                      lf_case{"cr_before_a_crlf", "\r\r\n", "\r\n", 3}, lf_case{"crlf_at_the_start", "\r\nx", "\nx", 3},
                      lf_case{"non_ascii_around_it", "\xC3\xA9\r\n\xE2\x82\xAC", "\xC3\xA9\n\xE2\x82\xAC", 7},
                      lf_case{"a_byte_that_is_no_character", "a\r\nb\xFF", "", 4},
                      lf_case{"a_cut_sequence_at_the_end", "a\r\n\xE2\x82", "", 3},
                      lf_case{"a_surrogate", "\xED\xA0\x80", "", 0}),
    testing::case_name{});

TEST(line_ends, a_text_is_lf_only_when_it_has_line_ends_and_every_one_is_an_lf) {
    EXPECT_EQ(line_ends_of("a\nb\n"), line_end_style::lf);
    EXPECT_EQ(line_ends_of("\n"), line_end_style::lf);
    for (const char* text : {"", "one line", "a\r\nb", "a\nb\r\n", "a\rb", "a\nb\r"})
        EXPECT_EQ(line_ends_of(text), line_end_style::crlf) << text;
}

}  // namespace
}  // namespace dravik

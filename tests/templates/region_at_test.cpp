// The kind of instance region at the caret, on the worked page of a repeated region and on
// pages built to reach each answer.
#include "templates/region_at.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "templates/template_fixtures.h"

namespace dravik {
namespace {

using namespace dravik::testing;

// The kinds as the cases below show them: 1 in an editable region, 2 in an optional one, 3 in a
// repeated one, 4 in locked text of the frame, and 0 where none of these is the answer, as outside
// the frame.
struct region_at_case {
    std::string name;
    std::string text;    // "|" marks the caret
    std::int16_t kind;
};

class region_at_cases : public ::testing::TestWithParam<region_at_case> {};

TEST_P(region_at_cases, answers_the_kind) {
    std::string text = GetParam().text;
    const std::size_t caret = text.find('|');
    ASSERT_NE(caret, std::string::npos);
    // Only the marker goes, and the text before it stays as it was, so its old position is the
    // caret's offset in the text that is passed on.
    text.erase(caret, 1);
    EXPECT_EQ(get_template_region_at(text, static_cast<std::int64_t>(caret)), GetParam().kind);
}

const std::string frame_open = "<!--#instance#begin#P#-->";
const std::string frame_close = "<!--#instance#end#P#-->";
// Ends in a line break, unlike the other markers, so the first entry starts on a line of its own.
const std::string rows_open = "<!--#instance#repeated#begin#R#-->\r\n";
const std::string rows_close = "<!--#instance#repeated#end#R#-->";

// The innermost open region decides: an editable one inside an entry gives 1, not 3. Between two
// entries the answer is still 3, but after an editable region closed within an entry it is 0. A
// region counts as begun once the caret has the whole word "begin" of its marker behind it:
// "begin|#A#" gives 1, while "beg|in#A#" is still locked text and gives 4.
INSTANTIATE_TEST_SUITE_P(
    region_at, region_at_cases,
    ::testing::Values(
        region_at_case{"inside_a_repeat_entry", frame_open + rows_open + entry("r|ow") + rows_close + frame_close, 3},
        region_at_case{"locked_text", frame_open + "lo|cked" + rows_open + entry("row") + rows_close + frame_close, 4},
        region_at_case{"before_the_frame", "x|" + frame_open + rows_open + entry("row") + rows_close + frame_close, 0},
        region_at_case{"after_the_frame", frame_open + rows_open + entry("row") + rows_close + frame_close + "|", 0},
        region_at_case{"at_offset_zero", "|" + frame_open + editable("A", "x") + frame_close, 0},
        region_at_case{"editable", frame_open + editable("A", "x|y") + frame_close, 1},
        region_at_case{"optional", frame_open + region(region_kind::optional, "O", "x|y") + frame_close, 2},
        region_at_case{"editable_inside_an_entry",
                       frame_open + rows_open + entry("<td>" + editable("c", "a|b") + "</td>") + rows_close + frame_close, 1},
        region_at_case{"after_a_closed_editable_in_an_entry",
                       frame_open + rows_open + entry(editable("c", "ab") + "|x") + rows_close + frame_close, 0},
        region_at_case{"between_two_entries", frame_open + rows_open + entry("a") + "|" + entry("b") + rows_close + frame_close, 3},
        region_at_case{"just_after_a_begin_stem", frame_open + "<!--#instance#editable#begin|#A#-->x" +
                                                      "<!--#instance#editable#end#A#-->" + frame_close, 1},
        region_at_case{"caret_inside_the_begin_stem", frame_open + "<!--#instance#editable#beg|in#A#-->x" +
                                                          "<!--#instance#editable#end#A#-->" + frame_close, 4}),
    testing::case_name());

}  // namespace
}  // namespace dravik

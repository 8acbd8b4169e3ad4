// The template syntax checker over every message it gives and the pages it passes.
#include "templates/template_syntax_check.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "templates/template_fixtures.h"
#include "templates/template_instances.h"

namespace dravik {
namespace {

using namespace dravik::testing;

// Runs the template syntax checker over one page text per row of a table and compares the whole
// verdict: message, icon flag and highlighted range. A row states the highlight as the text it
// should cover, and the test body cuts that text back out of the page from the verdict's two
// positions. The pages are joined from region helpers, hand-written markers and a few shared frame
// strings, so a row differs from a correct page mostly in the one fault it is about.
struct check_case {
    // Not read by the test body. The suite takes its test names from a name generator, and
    // GoogleTest wants those unique and made of letters, digits and underscores, so keep new names
    // in that form.
    std::string name;
    std::string text;
    std::string message;
    // False does not mean the page passed. The faults about a region not ended under its own name
    // come without the icon too, as does the page with no instance marker, so the message has to
    // be compared as well.
    bool error_icon;
    std::string highlighted;  // the text the highlight covers, "" for none
};

// Holds no state; it only ties the table to the test. The leading colons are needed because plain
// testing, looked up inside dravik, finds dravik::testing before GoogleTest's namespace.
class check_cases : public ::testing::TestWithParam<check_case> {};

TEST_P(check_cases, gives_the_first_fault_with_its_highlight) {
    const template_syntax_verdict verdict = check_template_syntax(GetParam().text);
    EXPECT_EQ(verdict.message, GetParam().message);
    EXPECT_EQ(verdict.error_icon, GetParam().error_icon);
    // No highlight is reported as 0 and 0, which cannot be mistaken for a range because real
    // positions count from 1.
    if (GetParam().highlighted.empty()) {
        EXPECT_EQ(verdict.first, 0);
        EXPECT_EQ(verdict.last, 0);
    } else {
        // The highlight covers the marker's own bytes: it never runs on past the marker, nor past the page.
        ASSERT_GE(verdict.first, 1);
        // The last position is inclusive, so it may equal the page size. In "<p><!--#instance" the
        // marker fills bytes 4 to 16 of a 16-byte page. Both range checks are ASSERTs so that a
        // bad position ends the test before substr is called with it.
        ASSERT_LE(verdict.last, static_cast<std::int64_t>(GetParam().text.size()));
        // Turns the inclusive range counted from 1 into an offset and a length: 4 to 16 becomes
        // substr(3, 13), which is "<!--#instance". Positions count bytes, not characters. In the
        // utf8_before_the_marker row nine bytes stand for six characters, so the marker starts at
        // 10 and not at 7.
        EXPECT_EQ(GetParam().text.substr(static_cast<std::size_t>(verdict.first - 1),
                                         static_cast<std::size_t>(verdict.last - verdict.first + 1)),
                  GetParam().highlighted);
    }
}

// A page built by the program's own instance maker, with one editable and one repeated region, so
// that the checker is held to accept what the maker writes.
const std::string made = make_template_instance(
    "<p>" + editable("A", "x", in_template) + "</p>" + repeated("R", "<tr></tr>", in_template), "C:\\Site\\T.html");
// The frame halves carry the same name P, since a frame end with another name does not close the
// frame.
const std::string checked_frame_open = "<!--#instance#begin#P#-->";
const std::string checked_frame_close = "<!--#instance#end#P#-->";
// Kept as separate halves so that a row can put an entry before, between or after them, or close
// the region twice.
const std::string checked_rows_open = "<!--#instance#repeated#begin#R#-->";
const std::string checked_rows_close = "<!--#instance#repeated#end#R#-->";
const std::string ok = "Template Syntax OK";

// Three entry rows differ only in the repeated markers around the entry. With none on the page,
// the entry must be inside a repeat region. With a complete region before it and nothing after,
// the region did not end correctly. With a further end marker behind it, the entry is not within a
// region. In region_begin_without_closing the name has no end, so the highlight stops after
// "begin#".
INSTANTIATE_TEST_SUITE_P(
    template_syntax_check, check_cases,
    ::testing::Values(
        check_case{"made_instance", made, ok, false, ""},
        check_case{"frame_path_in_other_case",
                   "<!--#instance#begin#C:\\Site\\T.html#-->x<!--#instance#end#c:\\site\\t.html#-->", ok, false, ""},
        check_case{"upper_case_markers",
                   "<!--#INSTANCE#BEGIN#P#--><!--#INSTANCE#EDITABLE#BEGIN#A#-->x<!--#instance#editable#end#a#-->"
                   "<!--#INSTANCE#END#P#-->",
                   ok, false, ""},
        check_case{"region_outside_the_frame", "<p>" + editable("A", "x") + "</p>",
                   "Syntax Error. Instance region tags must be inside the instance begin tag", true,
                   "<!--#instance#editable#begin#A#-->"},
        check_case{"instance_marker_without_closing", "<p><!--#instance#editable#begin#A",
                   "Syntax Error. Instance tag did not close correctly", true, "<!--#instance"},
        check_case{"instance_prefix_ends_the_page", "<p><!--#instance", "Syntax Error. Instance tag did not close correctly",
                   true, "<!--#instance"},
        check_case{"frame_without_closing", "<!--#instance#begin#P", "Syntax Error. Instance tag did not close correctly",
                   true, "<!--#instance"},
        check_case{"frame_end_with_another_path", checked_frame_open + "x<!--#instance#end#Q#-->",
                   "Syntax. All Instance Begin tags should be ended and with the same name they have begun.", true,
                   checked_frame_open},
        check_case{"frame_begin_ends_the_page", checked_frame_open,
                   "Syntax. All Instance Begin tags should be ended and with the same name they have begun.", true,
                   checked_frame_open},
        check_case{"editable_closed_under_another_name",
                   checked_frame_open + "<!--#instance#editable#begin#A#-->x<!--#instance#editable#end#B#-->" + checked_frame_close,
                   "Syntax Error. Instance begin Editable Region should be ended with the same name they have begun.",
                   false, "<!--#instance#editable#begin#A#-->"},
        check_case{"optional_not_closed", checked_frame_open + "<!--#instance#optional#begin#O#-->x" + checked_frame_close,
                   "Syntax Error. Instance begin Optional Region should be ended with the same name they have begun.",
                   false, "<!--#instance#optional#begin#O#-->"},
        check_case{"region_begin_ends_the_page", checked_frame_open + checked_frame_close + "<!--#instance#optional#begin#O#-->",
                   "Syntax Error. Instance begin Optional Region should be ended with the same name they have begun.",
                   false, "<!--#instance#optional#begin#O#-->"},
        check_case{"region_begin_without_closing", checked_frame_open + checked_frame_close + "<!--#instance#optional#begin#O",
                   "Syntax Error. Instance begin Optional Region should be ended with the same name they have begun.",
                   false, "<!--#instance#optional#begin#"},
        check_case{"repeated_not_closed", checked_frame_open + "<!--#instance#repeated#begin#R#-->" + entry("x") + checked_frame_close,
                   "Syntax Error. Instance begin Repeat Region should be ended with the same name they have begun.",
                   false, "<!--#instance#repeated#begin#R#-->"},
        check_case{"entry_without_a_repeated_region", checked_frame_open + entry("x") + checked_frame_close,
                   "Syntax Error. All Repeated Entry tags must be inside a Repeat Region Tag", true,
                   "<!--#instance#repeat_entry#begin#-->"},
        check_case{"entry_begin_ends_the_page", checked_frame_open + checked_frame_close + "<!--#instance#repeat_entry#begin#-->",
                   "Syntax Error. All Repeated Entry tags must be inside a Repeat Region Tag", true,
                   "<!--#instance#repeat_entry#begin#-->"},
        check_case{"entry_after_every_repeated_region", checked_frame_open + repeated("R", "") + entry("x") + checked_frame_close,
                   "Syntax Error. Repeat region did not end correctly", true, "<!--#instance#repeat_entry#begin#-->"},
        check_case{"entry_outside_a_repeated_region",
                   checked_frame_open + checked_rows_open + checked_rows_close + entry("x") + checked_rows_close + checked_frame_close,
                   "Syntax Error. Repeat entry is not within a repeat region.", true,
                   "<!--#instance#repeat_entry#begin#-->"},
        check_case{"second_entry_begins_before_the_first_ends",
                   checked_frame_open + checked_rows_open + "<!--#instance#repeat_entry#begin#-->a" + entry("b") + checked_rows_close + checked_frame_close,
                   "Syntax Error. Repeat entry did not end correctly.", true, "<!--#instance#repeat_entry#begin#-->"},
        check_case{"fault_only_in_the_second_entry",
                   checked_frame_open + checked_rows_open + entry("a") + "<!--#instance#repeat_entry#begin#-->b" + checked_rows_close + checked_frame_close,
                   ok, false, ""},
        check_case{"utf8_before_the_marker", "caf\xC3\xA9 \xE2\x82\xAC<!--#instance#editable#begin#A#-->",
                   "Syntax Error. Instance region tags must be inside the instance begin tag", true,
                   "<!--#instance#editable#begin#A#-->"},
        check_case{"no_instance_marker", "<p>" + editable("A", "x", in_template) + "</p>",
                   "This page is not made from a template.", false, ""}),
    testing::case_name());

}  // namespace
}  // namespace dravik

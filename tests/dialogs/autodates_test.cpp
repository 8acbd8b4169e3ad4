// Automatic dates: the marker the dialog writes, the markers a refresh finds and leaves, and the
// refresh in an editor, which keeps the caret, the first visible line and the colours.
#include "dialogs/autodates.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

const date_reading wednesday_5_january_2011_14_07{3, 2011, 1, 5, 14, 7};
const date_lists lists = render_date_lists(wednesday_5_january_2011_14_07);

const std::string begin(autodate_begin);
const std::string end(autodate_end);

std::string refreshed(std::string text) {
    memory_editor shown(text);
    refresh_autodates(shown, wednesday_5_january_2011_14_07);
    return std::string(shown.text());
}

TEST(autodate_marker, holds_the_three_entries_and_the_date) {
    EXPECT_EQ(build_autodate_marker({1, 2, 1}, "Wednesday 5-1-2011 14:07"),
              "<!--#AUTODATE#BEGIN#121#-->Wednesday 5-1-2011 14:07<!--#AUTODATE#END#-->");
}

TEST(autodate_refresh, rewrites_each_marker_from_its_own_digits_only) {
    const std::string page = "<p>" + begin + "031#-->old<!-- x -->\r\nline" + end + "</p>" + begin + "120#-->" + end +
                             "\r\n<!--#autodate#begin#031#-->x";
    EXPECT_EQ(refreshed(page), "<p>" + begin + "031#--> 5.1.2011 14:07" + end + "</p>" + begin + "120#-->Wednesday 5-1-2011" +
                                   end + "\r\n<!--#autodate#begin#031#-->x");
}

struct malformed_case {
    std::string name;
    std::string marker;
};

class malformed_marker : public ::testing::TestWithParam<malformed_case> {};

TEST_P(malformed_marker, is_left_and_later_markers_are_still_refreshed) {
    const std::string later = begin + "000#-->old" + end;
    const std::string page = "a" + GetParam().marker + "b" + later;
    EXPECT_EQ(refreshed(page), "a" + GetParam().marker + "b" + begin + "000#--> January 5,2011" + end);
}

INSTANTIATE_TEST_SUITE_P(
    forms, malformed_marker,
    ::testing::Values(malformed_case{"letter_for_a_digit", begin + "0x1#-->old" + end},
                      malformed_case{"weekday_without_an_entry", begin + "701#-->old" + end},
                      malformed_case{"date_without_an_entry", begin + "041#-->old" + end},
                      malformed_case{"time_without_an_entry", begin + "003#-->old" + end},
                      malformed_case{"end_marker_before_the_closing", begin + "000#" + end},
                      malformed_case{"no_end_text_before_the_next_marker", begin + "000#-->old"}),
    testing::case_name{});

TEST(autodate_refresh, reads_nothing_past_the_text_end) {
    for (const std::string& cut : {begin, begin + "0", begin + "00", begin + "000#-", begin + "000#-->x<!--#AUTODATE#E"})
        EXPECT_EQ(refreshed("p" + cut), "p" + cut);
}

TEST(autodate_refresh, leaves_a_text_without_a_marker_and_one_already_current_untouched) {
    const std::string current = "<p>" + begin + "121#-->Wednesday 5-1-2011 14:07" + end + "</p>";
    for (const std::string& page : {std::string("<p>no marker</p>"), current}) {
        memory_editor shown(page);
        int changes = 0;
        shown.add_change_listener([&changes] { ++changes; });
        EXPECT_FALSE(refresh_autodates(shown, wednesday_5_january_2011_14_07));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(std::string(shown.text()), page);
    }
}

TEST(autodate_refresh, keeps_caret_selection_top_line_and_colours) {
    const std::string first = begin + "001#-->an old date" + end;
    const std::string page = "<b>" + first + "</b>\r\n<i>x</i>\r\n" + begin + "000#-->" + end + "\r\n<u>y</u>";
    memory_editor shown(page);
    shown.set_view_metrics(100, 10);
    shown.set_style({0, 3}, 7);
    const std::size_t italic = page.find("<i>");
    shown.set_style({italic, 3}, 9);
    shown.set_first_visible_line(1);
    const std::size_t x = page.find("<i>x") + 3;
    shown.set_selection({x, page.find("<u>y") + 3 - x});

    EXPECT_TRUE(refresh_autodates(shown, wednesday_5_january_2011_14_07));
    const std::string text(shown.text());
    EXPECT_EQ(text, "<b>" + begin + "001#--> January 5,2011 14:07" + end + "</b>\r\n<i>x</i>\r\n" + begin +
                        "000#--> January 5,2011" + end + "\r\n<u>y</u>");
    const std::size_t new_x = text.find("<i>x") + 3;
    EXPECT_EQ(shown.selection(), (text_range{new_x, text.find("<u>y") + 3 - new_x}));
    EXPECT_EQ(shown.first_visible_line(), 1u);
    EXPECT_EQ(shown.style_at(0), 7);
    EXPECT_EQ(shown.style_at(text.find("<i>")), 9);
}

TEST(autodate_refresh, puts_a_caret_inside_an_old_date_after_the_new_one) {
    const std::string page = begin + "000#-->an old date" + end;
    memory_editor shown(page);
    shown.set_selection({page.find("old"), 0});
    refresh_autodates(shown, wednesday_5_january_2011_14_07);
    EXPECT_EQ(shown.selection().start, begin.size() + 7 + std::string(" January 5,2011").size());
}

}  // namespace
}  // namespace dravik

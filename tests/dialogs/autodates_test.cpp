// Automatic dates: the marker the dialog writes, the markers a refresh finds and leaves, and the
// refresh in an editor, which keeps the caret, the first visible line and the colours.
#include "dialogs/autodates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    const std::string page = "<p>" + begin + "031#--> 4.1.2011 9:12" + end + "</p>" + begin + "120#-->" + end +
                             "\r\n<!--#autodate#begin#031#-->x";
    EXPECT_EQ(refreshed(page), "<p>" + begin + "031#--> 5.1.2011 14:07" + end + "</p>" + begin + "120#-->Wednesday 5-1-2011" +
                                   end + "\r\n<!--#autodate#begin#031#-->x");
}

// A page as pieces: text that must come back byte for byte, and dates the dialog wrote, which
// must come back refreshed for their own digits.
struct piece {
    std::string text;
    std::string digits;  // a date the dialog wrote with these three digits when not empty
};

piece words(std::string text) { return {std::move(text), {}}; }
piece real_date(std::string digits, std::string old) { return {std::move(old), std::move(digits)}; }

struct moved_dates_case {
    std::string name;
    std::vector<piece> pieces;
};

class moved_dates : public ::testing::TestWithParam<moved_dates_case> {};

TEST_P(moved_dates, refresh_each_real_date_and_keep_every_other_byte) {
    std::string page;
    std::string expected;
    for (const piece& p : GetParam().pieces) {
        if (p.digits.empty()) {
            page += p.text;
            expected += p.text;
            continue;
        }
        page += build_autodate_marker({p.digits[0] - '0', p.digits[1] - '0', p.digits[2] - '0'}, p.text);
        const auto entry = [](const auto& list, char digit) -> const std::string& {
            return list[static_cast<std::size_t>(digit - '0')];
        };
        expected += build_autodate_marker({p.digits[0] - '0', p.digits[1] - '0', p.digits[2] - '0'},
                                          compose_date_text(entry(lists.weekday, p.digits[0]), entry(lists.date, p.digits[1]),
                                                            entry(lists.time, p.digits[2])));
    }
    EXPECT_EQ(refreshed(page), expected);
    // A second save finds nothing more to do.
    EXPECT_EQ(refreshed(expected), expected);
}

const std::string paragraphs = "\r\n<h2>Opening hours</h2>\r\n<p>Mon&ndash;Fri 8&ndash;18</p>\r\n<p>Sat 9 &lt; 12</p>\r\n";

INSTANTIATE_TEST_SUITE_P(
    pages, moved_dates,
    ::testing::Values(
        // The date cut from the footer with its begin marker and pasted under the heading.
        moved_dates_case{"moved_under_the_heading",
                         {words("<h1>Corner Bakery</h1>\r\n" + begin + "121#-->Monday 3-1-2011 10:00" + paragraphs +
                                "<p>Last updated: " + end + "</p>\r\n")}},
        // A lone end marker above a begin marker, and a begin marker alone at the end.
        moved_dates_case{"end_above_and_begin_at_the_end",
                         {words("<p>" + end + "</p>" + paragraphs + "<p>" + begin + "000#-->January 1,2001</p>" + paragraphs +
                                begin + "001#-->")}},
        // Three dates: one moved apart from its end, one whose end marker lost its ">", one whole.
        moved_dates_case{"three_dates_moved_trimmed_and_whole",
                         {words("<p>" + begin + "100#-->Monday" + paragraphs + end + "</p><p>" + begin +
                                "001#-->January 1,2001 9:00<!--#AUTODATE#END#--</p>" + paragraphs + "<p>"),
                          real_date("011", "1-Jan-2001 9:00"), words("</p>")}},
        // A begin marker without its closing: the text after it up to the next date stays.
        moved_dates_case{"begin_marker_cut_short",
                         {words("<p>" + begin + "01 the rest of the paragraph</p><p>"), real_date("020", " 3-1-2011"),
                          words(" and " + end + "</p>")}},
        // Two begin markers before one end: the first belongs to no end.
        moved_dates_case{"two_begins_then_one_end",
                         {words("<p>" + begin + "000#-->January 1,2001</p>\r\n<p>"), real_date("100", "Monday 3-1-2011"),
                          words("</p>")}},
        // A date whose text was deleted is still a date.
        moved_dates_case{"empty_date", {words("<b>"), real_date("121", ""), words("</b>")}},
        // Markers in preformatted text: apart across lines they stay; on one line they are a date.
        moved_dates_case{"in_preformatted_text",
                         {words("<pre>" + begin + "000#-->\r\n  line one\r\n  line two" + end + "</pre><pre>"),
                          real_date("012", "1.1.2001"), words("</pre>")}},
        moved_dates_case{"in_a_text_area", {words("<textarea name=\"t\">"), real_date("002", "01-01-2001"), words("</textarea>")}},
        // A begin marker in one script string and an end marker in another, lines apart.
        moved_dates_case{"in_script_strings",
                         {words("<script>var a = \"" + begin + "000#-->\";\r\nvar b = 1;\r\nvar c = \"" + end +
                                "\";\r\ndocument.write(\""),
                          real_date("001", " January 3,2011"), words("\");</script>")}},
        // A begin marker in a comment and its end beyond the comment's end.
        moved_dates_case{"begin_in_a_comment",
                         {words("<!-- kept: " + begin + "000#-->x --><p>Prices</p>" + end + "<!-- "), real_date("000", " January 3,2011"),
                          words(" -->")}},
        // In a right-to-left paragraph a date is refreshed; right-to-left words after a moved marker stay.
        moved_dates_case{"right_to_left_text",
                         {words("<p dir=\"rtl\">\xd7\xa2\xd7\x95\xd7\x93\xd7\x9b\xd7\x9f: "),
                          real_date("100", "Monday 3-1-2011"),
                          words("</p>\r\n<p>" + begin + "100#-->\xd7\x99\xd7\x95\xd7\x9d</p>\r\n<p>\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d" +
                                end + "</p>")}}),
    testing::case_name{});

// Within one line, where no tag or line break tells page text from a date: the date cut or moved
// away from its end marker, text typed after it, a date shortened, words pasted in its place. Every
// word stays byte for byte, markers and all; a real date after them is still refreshed.
INSTANTIATE_TEST_SUITE_P(
    one_line, moved_dates,
    ::testing::Values(
        // "Last updated: <date>" cut up to the end marker and pasted at the paragraph's start.
        moved_dates_case{"date_moved_to_the_paragraph_start",
                         {words("<p>Last updated: " + begin + "121#-->Wednesday 5-1-2011 14:07We walked for three days. "
                                "Then we rested. " + end + "</p>\r\n<p>"),
                          real_date("121", "Monday 3-1-2011 10:00"), words("</p>")}},
        moved_dates_case{"date_moved_without_tags",
                         {words("Last updated: " + begin + "031#--> 5.1.2011 9:00 We walked for three days. Then we rested. " + end)}},
        moved_dates_case{"words_typed_after_the_date",
                         {words("<p>" + begin + "121#-->Wednesday 5-1-2011 14:07 (give or take a day)" + end + "</p>")}},
        moved_dates_case{"words_typed_before_the_date", {words("<i>" + begin + "000#-->Updated: January 5,2011" + end + "</i>")}},
        moved_dates_case{"date_cut_short", {words(begin + "102#-->Wednesday 5-1-" + end + " and " + begin + "000#--> January" + end)}},
        moved_dates_case{"other_words_in_the_place_of_the_date", {words("<p>" + begin + "000#-->See you in spring!" + end + "</p>")}},
        // Text that is all a date's words and numbers, but in no shape the dialog writes.
        moved_dates_case{"a_date_then_opening_hours", {words(begin + "300#-->Wed 5-1-2011 Sat 9 - 12" + end)}},
        moved_dates_case{"two_dates_in_one", {words(begin + "011#--> 5-Jan-2011 9:00 5-Jan-2011 9:00" + end)}},
        moved_dates_case{"a_number_alone", {words("<td>" + begin + "000#-->2011" + end + "</td>")}},
        moved_dates_case{"a_day_and_month_out_of_range",
                         {words(begin + "020#--> 32-1-2011" + end + begin + "030#--> 5.13.2011" + end + begin +
                                "012#--> 5-1-2011 13:07 PM" + end + begin + "011#--> 5-1-2011 9:7" + end)}},
        moved_dates_case{"a_date_in_another_language", {words(begin + "100#-->Mittwoch 5-1-2011" + end)}},
        moved_dates_case{"right_to_left_words_in_the_place_of_the_date",
                         {words("<p dir=\"rtl\">" + begin + "100#-->\xd7\x99\xd7\x95\xd7\x9d \xd7\x92" + end + "</p>")}},
        // Dates the dialog wrote, with markup and words around them on the same line.
        moved_dates_case{"dates_among_words_on_one_line",
                         {words("Open since "), real_date("411", "Mon, 3-Jan-2011 0:05"), words(" &amp; updated "),
                          real_date("632", "mon, 3.1.2011 12:05 AM"), words(" <b>today</b>")}},
        moved_dates_case{"a_date_without_its_leading_blank", {words("<p>"), real_date("010", "5-Jan-2011 9:00"), words("</p>")}}),
    testing::case_name{});

// Every rendering the dialog lists, at moments that take each of them through its widest and its
// narrowest numbers and every name, is a date a save refreshes.
TEST(autodate_refresh, refreshes_every_date_the_dialog_writes) {
    std::vector<date_reading> moments;
    for (int n = 0; n < 12; ++n)
        moments.push_back({n % 7, 1990 + n * 3, n + 1, n % 2 == 0 ? 1 + n : 31 - n, n * 2 % 24 + (n == 6 ? 11 : 0), n * 5});
    moments.push_back({6, 2011, 12, 31, 12, 59});
    moments.push_back({0, 2011, 1, 1, 0, 0});
    const std::string later = begin + "000#--> January 5,2011" + end;
    for (const date_reading& moment : moments) {
        const date_lists then = render_date_lists(moment);
        for (int weekday = 0; weekday < 7; ++weekday)
            for (int date = 0; date < 4; ++date)
                for (int time = 0; time < 3; ++time) {
                    const std::string written =
                        compose_date_text(then.weekday[static_cast<std::size_t>(weekday)], then.date[static_cast<std::size_t>(date)],
                                          then.time[static_cast<std::size_t>(time)]);
                    ASSERT_TRUE(is_rendered_date_text(written)) << "\"" << written << "\"";
                    const std::string fresh = compose_date_text(lists.weekday[static_cast<std::size_t>(weekday)],
                                                                lists.date[static_cast<std::size_t>(date)],
                                                                lists.time[static_cast<std::size_t>(time)]);
                    const date_entries entries{weekday, date, time};
                    EXPECT_EQ(refreshed("<p>" + build_autodate_marker(entries, written) + "</p>"),
                              "<p>" + build_autodate_marker(entries, fresh) + "</p>")
                        << "\"" << written << "\"";
                }
    }
}

struct malformed_case {
    std::string name;
    std::string marker;
};

class malformed_marker : public ::testing::TestWithParam<malformed_case> {};

TEST_P(malformed_marker, is_left_and_later_markers_are_still_refreshed) {
    const std::string later = begin + "000#--> January 3,2011" + end;
    const std::string page = "a" + GetParam().marker + "b" + later;
    EXPECT_EQ(refreshed(page), "a" + GetParam().marker + "b" + begin + "000#--> January 5,2011" + end);
}

INSTANTIATE_TEST_SUITE_P(
    forms, malformed_marker,
    ::testing::Values(malformed_case{"letter_for_a_digit", begin + "0x1#--> 4.1.2011" + end},
                      malformed_case{"weekday_without_an_entry", begin + "701#--> 4.1.2011" + end},
                      malformed_case{"date_without_an_entry", begin + "041#--> 4.1.2011" + end},
                      malformed_case{"time_without_an_entry", begin + "003#--> 4.1.2011" + end},
                      malformed_case{"end_marker_before_the_closing", begin + "000#" + end},
                      malformed_case{"no_end_text_before_the_next_marker", begin + "000#--> January 3,2011"}),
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
    const std::string first = begin + "001#--> January 3,2011 9:00" + end;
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
    const std::string page = begin + "000#--> January 3,2011" + end;
    memory_editor shown(page);
    shown.set_selection({page.find("3,2011"), 0});
    refresh_autodates(shown, wednesday_5_january_2011_14_07);
    EXPECT_EQ(shown.selection().start, begin.size() + 7 + std::string(" January 5,2011").size());
}

}  // namespace
}  // namespace dravik

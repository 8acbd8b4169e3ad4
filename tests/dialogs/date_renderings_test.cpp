// The Insert Date dialog's renderings of one moment and the date text built from three of them.
#include "dialogs/date_renderings.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks how one moment is rendered into the dialog's weekday, date and time lists, and how one
// pick from each list is joined into a single text. The moment is a plain record of numbers, so
// most tests copy this Wednesday and change a field or two before rendering. The joining tests use
// both typed text and the rendered entries, and the last test reads the real clock.
const date_reading rendered_wednesday_5_january_2011_14_07{3, 2011, 1, 5, 14, 7};

// Whole arrays are compared, so the position of an entry counts as much as its text; later tests
// pick entries by index.
TEST(date_lists, render_every_entry_of_one_moment) {
    const date_lists lists = render_date_lists(rendered_wednesday_5_january_2011_14_07);
    EXPECT_EQ(lists.weekday, (std::array<std::string, 7>{"No Day", "Wednesday", "Wednesday,", "Wed", "Wed,", "wed",
                                                         "wed,"}));
    // The long form has no blank after its comma, and the three shorter forms put the day before
    // the month.
    EXPECT_EQ(lists.date, (std::array<std::string, 4>{"January 5,2011", "5-Jan-2011", "5-1-2011", "5.1.2011"}));
    EXPECT_EQ(lists.time, (std::array<std::string, 3>{"No Time", "14:07", "2:07 PM"}));
}

struct clock_case {
    std::string name;
    int hour;
    int minute;
    std::string twenty_four;
    std::string twelve;
};

class time_entries : public ::testing::TestWithParam<clock_case> {};

TEST_P(time_entries, give_both_clocks) {
    date_reading at = rendered_wednesday_5_january_2011_14_07;
    at.hour = GetParam().hour;
    at.minute = GetParam().minute;
    const date_lists lists = render_date_lists(at);
    EXPECT_EQ(lists.time[1], GetParam().twenty_four);
    EXPECT_EQ(lists.time[2], GetParam().twelve);
}

// The twelve-hour clock writes hours 0 and 12 as 12, and 13 becomes 1. Hour 0 stays a bare 0 on
// the other clock.
INSTANTIATE_TEST_SUITE_P(
    clocks, time_entries,
    ::testing::Values(clock_case{"noon_is_pm", 12, 7, "12:07", "12:07 PM"},
                      clock_case{"midnight_is_twelve_am", 0, 7, "0:07", "12:07 AM"},
                      clock_case{"last_minute_of_the_day", 23, 59, "23:59", "11:59 PM"},
                      clock_case{"only_the_minute_is_padded", 9, 5, "9:05", "9:05 AM"},
                      clock_case{"one_in_the_afternoon", 13, 0, "13:00", "1:00 PM"}),
    testing::case_name{});

TEST(date_lists, name_every_month_and_pad_no_day_or_month) {
    date_reading may = rendered_wednesday_5_january_2011_14_07;
    may.month = 5;
    EXPECT_EQ(render_date_lists(may).date[0], "May 5,2011");
    EXPECT_EQ(render_date_lists(may).date[1], "5-May-2011");
    date_reading september = may;
    september.month = 9;
    september.day = 30;
    EXPECT_EQ(render_date_lists(september).date[1], "30-Sep-2011");
    date_reading saturday = may;
    // Only the weekday number changes, and the entry follows it: the name comes from this field
    // and is not worked out from the date. With Wednesday as 3 and Saturday as 6, counting starts
    // at Sunday as 0.
    saturday.weekday = 6;
    EXPECT_EQ(render_date_lists(saturday).weekday[6], "sat,");
}

TEST(date_text, leaves_out_no_day_and_no_time_but_keeps_the_leading_space) {
    EXPECT_EQ(compose_date_text("No Day", "5-1-2011", "No Time"), " 5-1-2011");
    EXPECT_EQ(compose_date_text("Wednesday", "5-1-2011", "14:07"), "Wednesday 5-1-2011 14:07");
    // The blank before the date is written even when the date is empty, hence the blank at the end
    // here.
    EXPECT_EQ(compose_date_text("my day", "", "No Time"), "my day ");
}

TEST(date_text, typed_text_is_text_and_every_listed_rendering_stands_as_it_is) {
    EXPECT_EQ(compose_date_text("<b>Q&A</b>", "%d/%m/%Y &copy;", "-->"),
              "&lt;b&gt;Q&amp;A&lt;/b&gt; %d/%m/%Y &amp;copy; --&gt;");
    // Every hour, minute and day of a year, in every list.
    date_reading moment{.weekday = 0, .year = 2024, .month = 1, .day = 1};
    // The remainders run through each field's full range, not through every combination. Round 61
    // gives month 2 and day 31, a date no calendar has.
    for (int day = 0; day < 366; ++day) {
        moment.weekday = day % 7;
        moment.month = 1 + day % 12;
        moment.day = 1 + day % 31;
        moment.hour = day % 24;
        moment.minute = day % 60;
        const date_lists lists = render_date_lists(moment);
        for (const std::string& weekday : lists.weekday)
            for (const std::string& date : lists.date)
                for (const std::string& time : lists.time) {
                    // The expected text is joined without any escaping, so a listed entry
                    // containing a character that needs escaping would fail here.
                    std::string plain = weekday == no_day ? "" : weekday;
                    plain += " " + date;
                    if (time != no_time) plain += " " + time;
                    ASSERT_EQ(compose_date_text(weekday, date, time), plain);
                }
    }
}

TEST(local_clock, reads_a_moment_within_its_ranges) {
    const date_reading now = read_local_clock();
    // A machine whose clock is set before 2024 fails this check.
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
    // Months count from 1, whereas the C library's tm_mon counts from 0.
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

}  // namespace
}  // namespace dravik

// The fixed English renderings the Insert Date dialog offers for one moment, and the date text
// built from three of them (or from what the user typed into the boxes). Everything is a plain function of the moment passed in, so one
// reading of the clock gives every entry.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dravik {

// One reading of the local clock.
struct date_reading {
    int weekday = 0;  // 0 Sunday .. 6 Saturday
    int year = 2000;
    int month = 1;  // 1 .. 12
    int day = 1;    // 1 .. 31
    int hour = 0;   // 0 .. 23
    int minute = 0;
};

date_reading read_local_clock();

inline constexpr std::string_view no_day = "No Day";
inline constexpr std::string_view no_time = "No Time";

// The three lists, entry 0 first: weekday 0-6 ("No Day" first), date 0-3, time 0-2 ("No Time" first).
struct date_lists {
    std::array<std::string, 7> weekday;
    std::array<std::string, 4> date;
    std::array<std::string, 3> time;
};

date_lists render_date_lists(const date_reading& now);

// The weekday text unless it is "No Day", then a space and the date text, then a space and the
// time text unless it is "No Time", each written as element content: a typed "<" or "&" is text,
// and the listed renderings, which hold neither, stand as they are.
std::string compose_date_text(std::string_view weekday, std::string_view date, std::string_view time);

// Whether `text` is a date text compose_date_text builds from listed entries of some moment: a
// weekday rendering or none, a blank, a date rendering, then a blank and a time rendering or
// none. Numbers may take a leading zero; their values must be those of a day, a month, an hour
// and a minute.
bool is_rendered_date_text(std::string_view text);

}  // namespace dravik

#include "dialogs/date_renderings.h"

#include <ctime>

#include "shared/element_content.h"

namespace dravik {

namespace {

constexpr std::array<std::string_view, 7> weekday_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> month_names{"January", "February", "March",     "April",
                                                       "May",     "June",     "July",      "August",
                                                       "September", "October", "November", "December"};

std::string two_digits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) + static_cast<char>('0' + number % 10);
}

std::string_view clamped(const auto& names, int index) {
    const int last = static_cast<int>(names.size()) - 1;
    return names[static_cast<std::size_t>(index < 0 ? 0 : index > last ? last : index)];
}

}  // namespace

date_reading read_local_clock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_wday, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

date_lists render_date_lists(const date_reading& now) {
    const std::string weekday(clamped(weekday_names, now.weekday));
    const std::string short_weekday = weekday.substr(0, 3);
    std::string lower_weekday = short_weekday;
    lower_weekday[0] = static_cast<char>(lower_weekday[0] - 'A' + 'a');
    const std::string month(clamped(month_names, now.month - 1));
    const std::string day = std::to_string(now.day);
    const std::string year = std::to_string(now.year);
    const std::string month_number = std::to_string(now.month);
    const std::string minute = two_digits(now.minute);
    // Noon is the first hour after midday, midnight the first before it.
    const int twelve_hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    const char* half = now.hour < 12 ? " AM" : " PM";
    return {
        {std::string(no_day), weekday, weekday + ",", short_weekday, short_weekday + ",", lower_weekday,
         lower_weekday + ","},
        {month + " " + day + "," + year, day + "-" + month.substr(0, 3) + "-" + year,
         day + "-" + month_number + "-" + year, day + "." + month_number + "." + year},
        {std::string(no_time), std::to_string(now.hour) + ":" + minute,
         std::to_string(twelve_hour) + ":" + minute + half},
    };
}

std::string compose_date_text(std::string_view weekday, std::string_view date, std::string_view time) {
    std::string text;
    if (weekday != no_day) append_element_content(text, weekday);
    text += ' ';
    append_element_content(text, date);
    if (time != no_time) {
        text += ' ';
        append_element_content(text, time);
    }
    return text;
}

}  // namespace dravik

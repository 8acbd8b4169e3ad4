#include "dialogs/date_renderings.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <span>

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

// Which forms of a name a rendering writes.
enum class name_forms { whole, first_three, first_three_any_case };

// Reads a text from the front against the shapes of the renderings.
class shape_reader {
public:
    explicit shape_reader(std::string_view text) : rest_(text) {}

    bool done() const { return rest_.empty(); }
    bool take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    // A number of one or two digits (`exactly_two`: two), from `low` to `high`.
    std::optional<int> number(int low, int high, bool exactly_two = false) {
        std::size_t length = 0;
        int value = 0;
        while (length < rest_.size() && rest_[length] >= '0' && rest_[length] <= '9' && length < 3)
            value = value * 10 + (rest_[length++] - '0');
        if (length == 0 || length > 2 || (exactly_two && length != 2) || value < low || value > high) return std::nullopt;
        rest_.remove_prefix(length);
        return value;
    }
    // A year as the renderings write one: four digits.
    bool year() {
        if (rest_.size() < 4 || !std::all_of(rest_.begin(), rest_.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        rest_.remove_prefix(4);
        return rest_.empty() || rest_[0] < '0' || rest_[0] > '9';
    }
    // One of `names` in one of `forms`.
    bool name(std::span<const std::string_view> names, name_forms forms) {
        for (const std::string_view whole : names) {
            if (forms == name_forms::whole) {
                if (take(whole)) return true;
                continue;
            }
            std::string first_three(whole.substr(0, 3));
            if (take(first_three)) return true;
            first_three[0] = static_cast<char>(first_three[0] - 'A' + 'a');
            if (forms == name_forms::first_three_any_case && take(first_three)) return true;
        }
        return false;
    }

private:
    std::string_view rest_;
};

bool weekday_rendering(shape_reader& text) {
    if (!text.name(weekday_names, name_forms::whole) && !text.name(weekday_names, name_forms::first_three_any_case))
        return false;
    text.take(",");
    return true;
}

bool date_rendering(shape_reader& text) {
    if (text.name(month_names, name_forms::whole)) return text.take(" ") && text.number(1, 31) && text.take(",") && text.year();
    if (!text.number(1, 31)) return false;
    if (text.take(".")) return text.number(1, 12) && text.take(".") && text.year();
    if (!text.take("-") || !(text.name(month_names, name_forms::first_three) || text.number(1, 12))) return false;
    return text.take("-") && text.year();
}

// The hour on the clock of twenty-four hours, or on that of twelve, which runs from 1 to 12 (and
// from 0 with "AM", the other way of writing the hour after midnight).
bool time_rendering(shape_reader& text) {
    const std::optional<int> hour = text.number(0, 23);
    if (!hour || !text.take(":") || !text.number(0, 59, true)) return false;
    if (text.done()) return true;
    if (text.take(" AM")) return *hour <= 12 && text.done();
    return text.take(" PM") && *hour >= 1 && *hour <= 12 && text.done();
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

bool is_rendered_date_text(std::string_view text) {
    shape_reader reader(text);
    if (!reader.take(" ") && !(weekday_rendering(reader) && reader.take(" "))) return false;
    if (!date_rendering(reader)) return false;
    return reader.done() || (reader.take(" ") && time_rendering(reader));
}

}  // namespace dravik

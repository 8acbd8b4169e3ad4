#include "dialogs/autodates.h"

#include <algorithm>

namespace dravik {

namespace {

constexpr std::string_view comment_end = "-->";

// Whether the text between a begin and an end marker is a date the dialog wrote, which a refresh
// may replace whole. Markers moved or cut apart leave page text between them, on one line as
// well as across lines, and that text is only ever a date's when it has a date's shape. A date
// emptied by the user loses nothing by a refresh, and one whose leading blank was taken off is
// still a date.
bool could_be_written_date(std::string_view stretch) {
    if (stretch.empty() || is_rendered_date_text(stretch)) return true;
    return !stretch.starts_with(' ') && is_rendered_date_text(" " + std::string(stretch));
}

// The list position a digit names, or -1.
int entry_of(char digit, std::size_t entries) {
    if (digit < '0' || digit > '9') return -1;
    const int position = digit - '0';
    return static_cast<std::size_t>(position) < entries ? position : -1;
}

// Where a position stands once the refreshes (in text order) are in: a position inside a
// replaced date goes to the end of its new text.
std::size_t shifted(std::size_t position, const std::vector<autodate_refresh>& refreshes) {
    std::ptrdiff_t shift = 0;
    for (const autodate_refresh& refresh : refreshes) {
        if (position <= refresh.date.start) break;
        if (position < refresh.date.end())
            return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(refresh.date.start) + shift) +
                   refresh.text.size();
        shift += static_cast<std::ptrdiff_t>(refresh.text.size()) - static_cast<std::ptrdiff_t>(refresh.date.length);
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(position) + shift);
}

}  // namespace

std::string build_autodate_marker(const date_entries& entries, std::string_view date_text) {
    std::string marker(autodate_begin);
    for (int entry : {entries.weekday, entries.date, entries.time}) marker += static_cast<char>('0' + entry);
    marker += autodate_close;
    marker += date_text;
    marker += autodate_end;
    return marker;
}

std::vector<autodate_refresh> find_autodate_refreshes(std::string_view text, const date_lists& lists) {
    std::vector<autodate_refresh> refreshes;
    std::size_t begin = text.find(autodate_begin);
    while (begin != std::string_view::npos) {
        const std::size_t digits = begin + autodate_begin.size();
        const std::size_t next = text.find(autodate_begin, begin + 1);
        if (digits + 3 > text.size()) break;
        // An end text beyond the next begin text belongs to no marker, so each search stops there
        // and the whole scan reads the page about once.
        const std::string_view own = text.substr(0, next);
        const int weekday = entry_of(text[digits], lists.weekday.size());
        const int date = entry_of(text[digits + 1], lists.date.size());
        const int time = entry_of(text[digits + 2], lists.time.size());
        const std::size_t closing = own.find(comment_end, digits + 3);
        const std::size_t date_start = closing == std::string_view::npos ? closing : closing + comment_end.size();
        const std::size_t end = own.find(autodate_end, begin);
        // An end text that begins before the begin marker is over is another's, or part of it.
        const bool well_formed = weekday >= 0 && date >= 0 && time >= 0 && closing != std::string_view::npos &&
                                 end != std::string_view::npos && end >= date_start &&
                                 could_be_written_date(text.substr(date_start, end - date_start));
        if (well_formed) {
            const auto& entry = [](const auto& list, int position) -> const std::string& {
                return list[static_cast<std::size_t>(position)];
            };
            std::string fresh =
                compose_date_text(entry(lists.weekday, weekday), entry(lists.date, date), entry(lists.time, time));
            const text_range old_date{date_start, end - date_start};
            if (text.substr(old_date.start, old_date.length) != fresh) refreshes.push_back({old_date, std::move(fresh)});
        }
        begin = next;
    }
    return refreshes;
}

bool refresh_autodates(editor& shown, const date_reading& now) {
    const std::vector<autodate_refresh> refreshes = find_autodate_refreshes(shown.text(), render_date_lists(now));
    if (refreshes.empty()) return false;
    const text_range selection = shown.selection();
    const std::size_t top = shown.first_visible_line();
    // From the last to the first: each date's place is still where the scan found it.
    for (auto refresh = refreshes.rbegin(); refresh != refreshes.rend(); ++refresh)
        shown.replace_in_place(refresh->date, refresh->text);
    const std::size_t start = shifted(selection.start, refreshes);
    shown.set_selection({start, shifted(selection.end(), refreshes) - start});
    shown.set_first_visible_line(top);
    return true;
}

}  // namespace dravik

#include "publish/ftp_listing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace dravik {

namespace {

struct token {
    std::string_view text;
    std::size_t end;  // offset just past the token in its line
};

std::vector<token> tokens_of(std::string_view line) {
    std::vector<token> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) result.push_back({line.substr(start, i - start), i});
    }
    return result;
}

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int month_number(std::string_view text) {
    static constexpr std::array<std::string_view, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    if (text.size() != 3) return 0;
    for (std::size_t m = 0; m < months.size(); ++m) {
        bool same = true;
        for (std::size_t k = 0; k < 3; ++k) same = same && (text[k] | 0x20) == months[m][k];
        if (same) return static_cast<int>(m) + 1;
    }
    return 0;
}

// "HH:MM" into hour and minute.
bool clock_time(std::string_view text, int& hour, int& minute) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const auto h = number(text.substr(0, colon));
    const auto m = number(text.substr(colon + 1, 2));
    if (!h || !m || *h > 23 || *m > 59 || colon + 3 != text.size()) return false;
    hour = static_cast<int>(*h);
    minute = static_cast<int>(*m);
    return true;
}

// The rest of the line after the token that ends at `end` and the one blank that follows it.
std::string name_after(std::string_view line, std::size_t end) {
    return std::string(end + 1 <= line.size() ? line.substr(end + 1) : std::string_view());
}

// "drwxr-xr-x 2 owner group 4096 Mar  5 14:02 a b" or "... Mar  5  2023 a b".
std::optional<ftp_listing_entry> unix_line(std::string_view line, QDate today) {
    const std::vector<token> tokens = tokens_of(line);
    if (tokens.size() < 6 || tokens[0].text.size() < 10) return std::nullopt;
    const char kind = tokens[0].text[0];
    if (std::string_view("-dlbcps").find(kind) == std::string_view::npos) return std::nullopt;
    // The date is the first month name that follows a size and precedes a day and a time or year.
    for (std::size_t i = 2; i + 2 < tokens.size(); ++i) {
        const int month = month_number(tokens[i].text);
        const auto size = number(tokens[i - 1].text);
        const auto day = number(tokens[i + 1].text);
        if (!month || !size || !day || *day < 1 || *day > 31) continue;
        const std::string_view when = tokens[i + 2].text;
        int hour = 0, minute = 0;
        QDate date;
        if (clock_time(when, hour, minute)) {
            date = QDate(today.year(), month, static_cast<int>(*day));
            if (!date.isValid() || date > today) date = QDate(today.year() - 1, month, static_cast<int>(*day));
        } else if (const auto year = number(when); year && when.size() == 4) {
            date = QDate(static_cast<int>(*year), month, static_cast<int>(*day));
        }
        if (!date.isValid()) continue;
        std::string name = name_after(line, tokens[i + 2].end);
        if (kind == 'l') {
            if (const std::size_t arrow = name.find(" -> "); arrow != std::string::npos) name.resize(arrow);
        }
        ftp_listing_entry entry;
        entry.name = std::move(name);
        entry.attributes = kind == 'd' ? ftp_folder_attribute : ftp_file_attribute;
        if (kind == 'l') entry.attributes |= ftp_link_attribute;
        entry.size = *size;
        entry.date = QDateTime(date, QTime(hour, minute), Qt::UTC);
        return entry;
    }
    return std::nullopt;
}

// The width of a DOS listing's size column, from the end of the time to the end of the size: the
// name starts one blank after it. IIS writes sizes right-aligned in 21 columns and pads "<DIR>"
// to the same width.
constexpr std::size_t dos_size_column_width = 21;

// The tokens of a DOS line up to its size column: date, time, and "<DIR>" or a size.
struct dos_columns {
    QDateTime date;
    std::size_t time_end = 0;
    std::size_t size_end = 0;
    bool folder = false;
    std::int64_t size = 0;
};

// "03-05-23  02:14PM       <DIR>          a b" or "...   1234 x.txt".
std::optional<dos_columns> dos_line_columns(std::string_view line) {
    const std::vector<token> tokens = tokens_of(line);
    if (tokens.size() < 4) return std::nullopt;
    const std::string_view day_text = tokens[0].text;
    if (day_text.size() < 8 || day_text[2] != '-' || day_text[5] != '-') return std::nullopt;
    const auto month = number(day_text.substr(0, 2));
    const auto day = number(day_text.substr(3, 2));
    auto year = number(day_text.substr(6));
    if (!month || !day || !year) return std::nullopt;
    if (day_text.size() == 8) *year += *year < 70 ? 2000 : 1900;
    std::string_view when = tokens[1].text;
    int hour = 0, minute = 0;
    bool pm = false;
    if (when.size() >= 2) {
        const std::string_view suffix = when.substr(when.size() - 2);
        if (suffix == "AM" || suffix == "am" || suffix == "PM" || suffix == "pm") {
            pm = suffix[0] == 'P' || suffix[0] == 'p';
            when.remove_suffix(2);
            if (!clock_time(when, hour, minute) || hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (pm ? 12 : 0);
        } else if (!clock_time(when, hour, minute)) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    const QDate date(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
    if (!date.isValid()) return std::nullopt;
    dos_columns columns;
    columns.date = QDateTime(date, QTime(hour, minute), Qt::UTC);
    columns.time_end = tokens[1].end;
    columns.size_end = tokens[2].end;
    if (tokens[2].text == "<DIR>") {
        columns.folder = true;
    } else if (const auto size = number(tokens[2].text)) {
        columns.size = *size;
    } else {
        return std::nullopt;
    }
    return columns;
}

// The width a listing's DOS file lines give their size column, or IIS's own when none shows it.
std::size_t dos_size_width_of(std::string_view lines) {
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (const auto columns = dos_line_columns(line); columns && !columns->folder)
            return columns->size_end - columns->time_end;
    }
    return dos_size_column_width;
}

// A DOS line's entry. The name is everything one blank after the size column, blanks it starts
// with kept (" index.html" is not "index.html"). A folder's "<DIR>" is padded to the column's
// width (`size_width`); where fewer blanks follow it, the layout is another, and the name starts
// one blank after "<DIR>".
std::optional<ftp_listing_entry> dos_line(std::string_view line, std::size_t size_width) {
    const std::optional<dos_columns> columns = dos_line_columns(line);
    if (!columns) return std::nullopt;
    std::size_t column_end = columns->size_end;
    if (columns->folder) {
        const std::size_t padded = std::max(columns->time_end + size_width, columns->size_end);
        const std::size_t blanks = line.find_first_not_of(' ', columns->size_end);
        if (blanks != std::string_view::npos && blanks > padded) column_end = padded;
    }
    if (column_end + 1 >= line.size() || line[column_end] != ' ') return std::nullopt;
    ftp_listing_entry entry;
    entry.attributes = columns->folder ? ftp_folder_attribute : ftp_file_attribute;
    entry.size = columns->size;
    entry.name = std::string(line.substr(column_end + 1));
    entry.date = columns->date;
    return entry;
}

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// "YYYYMMDDHHMMSS" with optional fractions of a second, in UTC.
QDateTime machine_time(std::string_view text) {
    if (text.size() < 14) return {};
    const auto part = [&](std::size_t at, std::size_t n) { return number(text.substr(at, n)).value_or(-1); };
    const QDate date(static_cast<int>(part(0, 4)), static_cast<int>(part(4, 2)), static_cast<int>(part(6, 2)));
    const QTime time(static_cast<int>(part(8, 2)), static_cast<int>(part(10, 2)), static_cast<int>(part(12, 2)));
    if (!date.isValid() || !time.isValid() || (text.size() > 14 && text[14] != '.')) return {};
    return QDateTime(date, time, Qt::UTC).toLocalTime();
}

// What one MLSD line holds: no entry when it is not of the form "fact=value;... name".
struct machine_line {
    bool well_formed = false;
    std::optional<ftp_listing_entry> entry;
};

// Whether `name` is too long for a file's, counting it when it is.
bool over_long(std::string_view name, std::size_t* too_long) {
    if (name.size() <= ftp_longest_name) return false;
    if (too_long) ++*too_long;
    return true;
}

// The line ends of a listing: CR LF, as the protocol has them, when any line ends so.
std::string_view line_end_of(std::string_view lines) {
    return lines.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

machine_line read_machine_line(std::string_view line) {
    machine_line result;
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return result;
    std::string_view facts = line.substr(0, blank);
    const std::string_view name = line.substr(blank + 1);
    ftp_listing_entry entry;
    entry.attributes = ftp_file_attribute;
    bool skipped = false;
    while (!facts.empty()) {
        const std::size_t end = facts.find(';');
        const std::size_t equals = facts.find('=');
        if (end == std::string_view::npos || equals == std::string_view::npos || equals > end || equals == 0) return result;
        const std::string_view fact = facts.substr(0, equals);
        const std::string_view value = facts.substr(equals + 1, end - equals - 1);
        facts.remove_prefix(end + 1);
        if (same_letters(fact, "type")) {
            if (same_letters(value, "dir")) {
                entry.attributes = ftp_folder_attribute;
            } else if (same_letters(value, "cdir") || same_letters(value, "pdir")) {
                skipped = true;
            } else if (same_letters(value.substr(0, 14), "OS.unix=slink:") || same_letters(value, "OS.unix=slink") ||
                       same_letters(value, "OS.unix=symlink")) {
                entry.attributes = ftp_file_attribute | ftp_link_attribute;
            }
        } else if (same_letters(fact, "size")) {
            if (const auto size = number(value)) entry.size = *size;
        } else if (same_letters(fact, "modify")) {
            entry.date = machine_time(value);
        }
    }
    result.well_formed = true;
    if (skipped || name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\r\n\0", 4)) != std::string_view::npos)
        return result;
    entry.name = std::string(name);
    result.entry = std::move(entry);
    return result;
}

}  // namespace

std::vector<ftp_listing_entry> parse_ftp_machine_listing(std::string_view lines, std::size_t* too_long) {
    std::vector<ftp_listing_entry> entries;
    const std::string_view line_end = line_end_of(lines);
    // Whether the entry last added may still be taken back: the line after it shows whether it
    // was whole.
    bool last_open = false;
    while (!lines.empty()) {
        const std::size_t end = lines.find(line_end);
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + line_end.size());
        machine_line read = read_machine_line(line);
        if (read.entry && over_long(read.entry->name, too_long)) read.entry.reset();
        if (!read.well_formed) {
            if (last_open) entries.pop_back();
            last_open = false;
            continue;
        }
        last_open = read.entry.has_value();
        if (read.entry) entries.push_back(std::move(*read.entry));
    }
    return entries;
}

std::vector<ftp_listing_entry> parse_ftp_listing(std::string_view lines, QDate today, std::size_t* too_long) {
    std::vector<ftp_listing_entry> entries;
    // A server that ends its lines with CR LF shows a name's own line break as a bare one: such a
    // line cannot be read back whole, so its name would be another file's, and it is left out.
    const std::string_view line_end = line_end_of(lines);
    const std::size_t dos_size_width = dos_size_width_of(lines);
    while (!lines.empty()) {
        const std::size_t end = lines.find(line_end);
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + line_end.size());
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) continue;
        std::optional<ftp_listing_entry> entry = unix_line(line, today);
        if (!entry) entry = dos_line(line, dos_size_width);
        if (!entry || entry->name.empty() || entry->name == "." || entry->name == ".." || over_long(entry->name, too_long))
            continue;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace dravik

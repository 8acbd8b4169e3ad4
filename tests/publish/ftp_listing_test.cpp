/*
 * Checks two readers that turn a server's listing text into entries: parse_ftp_listing for Unix
 * and DOS style LIST lines, and parse_ftp_machine_listing for MLSD lines. Two parameterised tables
 * check single lines field by field, and the plain tests feed whole listings to check order, line
 * ends and what one line does to its neighbours. Both readers keep the server's order and the
 * exact bytes of a name, blanks included. A name that cannot be read back whole, or that is no
 * plain name in the folder, must be left out and never repaired, since later commands would go to
 * the wrong file.
 */
#include "publish/ftp_listing.h"

#include <gtest/gtest.h>

#include <tuple>

namespace dravik {
namespace {

// Unix lines for recent files give no year, so the reader works it out from this day. It is fixed
// here because the expected years would otherwise change with the clock.
const QDate today(2026, 12, 12);

// One LIST line and the entry it must give. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores. In attributes 0x10 marks a folder and 0x80 a file,
// and a link adds 0x400 to the file bit.
struct listing_case {
    std::string name;
    std::string line;
    std::string expected_name;  // "" when the line lists nothing
    std::uint32_t attributes = 0;
    std::int64_t size = 0;
    QDateTime date;
};

// LIST times are expected as printed, read as UTC with no shift of zone. The hour and minute
// default to 0 for lines that give a year in place of a time.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); }

class ftp_listing_line : public ::testing::TestWithParam<listing_case> {};

TEST_P(ftp_listing_line, reads_each_field) {
    const listing_case& c = GetParam();
    // The line end is added here, so any blanks at the end of a case's line belong to the name.
    const std::vector<ftp_listing_entry> entries = parse_ftp_listing(c.line + "\r\n", today);
    if (c.expected_name.empty()) {
        EXPECT_TRUE(entries.empty());
        return;
    }
    // Must stop the test on failure, as the lines below index the first entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, c.expected_name);
    EXPECT_EQ(entries[0].attributes, c.attributes);
    EXPECT_EQ(entries[0].size, c.size);
    EXPECT_EQ(entries[0].date, c.date);
}

// Exactly one blank parts a Unix date from the name, so "2023  two  blanks " gives " two  blanks
// ". With today at 12 December 2026, "Dec 12" is this year, but "Dec 24" would lie ahead and so
// becomes 2025. In DOS lines the year 99 is 1999 and 23 is 2023, and 12:05AM is five past
// midnight. Sizes above 4 GiB must survive, so they need 64 bits. The cases with an empty name are
// lines that must give no entry: totals, the dot folders, server answers and impossible dates.
INSTANTIATE_TEST_SUITE_P(
    lines, ftp_listing_line,
    ::testing::Values(
        listing_case{"unix_file_this_year", "-rw-r--r--   1 root     root            5 Dec 12 14:33 x.txt",
                     "x.txt", 0x80, 5, at(2026, 12, 12, 14, 33)},
        listing_case{"unix_folder_with_blanks", "drwxr-xr-x   2 owner    group        4096 Mar  5 09:07 a b",
                     "a b", 0x10, 4096, at(2026, 3, 5, 9, 7)},
        listing_case{"unix_name_with_leading_and_double_blanks", "-rw-r--r-- 1 u g 1 Jan  2  2023  two  blanks ",
                     " two  blanks ", 0x80, 1, at(2023, 1, 2)},
        listing_case{"unix_day_after_today_is_last_year", "-rw-r--r-- 1 u g 7 Dec 24 18:00 gift",
                     "gift", 0x80, 7, at(2025, 12, 24, 18, 0)},
        listing_case{"unix_without_group", "-rw-r--r-- 1 ftp 12 Feb 28 2024 note.txt",
                     "note.txt", 0x80, 12, at(2024, 2, 28)},
        listing_case{"unix_three_thousand_million_bytes", "-rw-r--r-- 1 u g 3000000000 Jun  1  2024 big.iso",
                     "big.iso", 0x80, 3000000000LL, at(2024, 6, 1)},
        listing_case{"unix_five_gib", "-rw-r--r-- 1 u g 5368709120 Jun  1  2024 huge.img",
                     "huge.img", 0x80, 5368709120LL, at(2024, 6, 1)},
        listing_case{"unix_link_is_named_without_its_target", "lrwxrwxrwx 1 u g 9 Jun  1  2024 www -> /var/www",
                     "www", 0x80 | 0x400, 9, at(2024, 6, 1)},
        listing_case{"unix_name_looking_like_a_date", "-rw-r--r-- 1 u g 3 Jun  1  2024 Jan 5 10:00",
                     "Jan 5 10:00", 0x80, 3, at(2024, 6, 1)},
        listing_case{"dos_folder", "03-05-23  02:14PM       <DIR>          a b", "a b", 0x10, 0, at(2023, 3, 5, 14, 14)},
        listing_case{"dos_file_morning", "11-30-99  12:05AM                 1234 old.htm", "old.htm", 0x80, 1234,
                     at(1999, 11, 30, 0, 5)},
        listing_case{"dos_five_gib_four_digit_year", "06-01-2024  08:00        5368709120 huge.img", "huge.img", 0x80,
                     5368709120LL, at(2024, 6, 1, 8, 0)},
        listing_case{"dos_folder_name_starting_with_a_blank", "03-05-23  02:14PM       <DIR>           news", " news", 0x10,
                     0, at(2023, 3, 5, 14, 14)},
        listing_case{"dos_file_name_starting_with_blanks", "11-30-99  12:05AM                 1234   index.html",
                     "  index.html", 0x80, 1234, at(1999, 11, 30, 0, 5)},
        listing_case{"dos_file_name_ending_in_blanks", "11-30-99  12:05AM                 1234 x.txt  ", "x.txt  ", 0x80,
                     1234, at(1999, 11, 30, 0, 5)},
        listing_case{"dos_folder_of_another_layout_one_blank_after_dir", "03-05-23  02:14PM <DIR> a b", "a b", 0x10, 0,
                     at(2023, 3, 5, 14, 14)},
        listing_case{"total_line", "total 24", "", 0, 0, {}},
        listing_case{"dot", "drwxr-xr-x 2 u g 4096 Jun  1  2024 .", "", 0, 0, {}},
        listing_case{"dot_dot", "drwxr-xr-x 2 u g 4096 Jun  1  2024 ..", "", 0, 0, {}},
        listing_case{"dos_dot_dot", "06-01-24  08:00AM       <DIR>          ..", "", 0, 0, {}},
        listing_case{"garbage", "226 Transfer complete.", "", 0, 0, {}},
        listing_case{"bad_date", "-rw-r--r-- 1 u g 3 Feb 30  2024 x", "", 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

// A folder's "<DIR>" is padded to the width the listing's file lines give their size column (here
// 16, not IIS's 21): a name one blank further on starts with that blank.
TEST(ftp_listing, a_dos_folder_name_starts_where_the_listings_file_names_start) {
    const std::string when = "06-01-24  08:00AM";
    const auto line = [&](std::string column, const std::string& name) {
        // Pads the column to 16 characters. The size text is that long already, while "
        // <DIR>" has 12 and gets 4 blanks more; the one separating blank follows for both.
        column.resize(16, ' ');
        return when + column + " " + name + "\r\n";
    };
    // After <DIR> come 4 blanks of padding and 1 separator, so a sixth blank belongs to the name.
    // A reader that fixed the width at 21 would look for the name too far on. The file lines stand
    // first and last, so the width has to hold for folder lines between them.
    const std::string lines = line("            1234", "index.html") + line("       <DIR>", "index.html") +
                              line("       <DIR>", " index.html") + line("            1234", " index.html");
    std::vector<std::string> names;
    for (const ftp_listing_entry& entry : parse_ftp_listing(lines, today)) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"index.html", "index.html", " index.html", " index.html"}));
}

TEST(ftp_listing, keeps_the_server_order_and_reads_lf_or_crlf_lines) {
    for (const std::string end : {"\n", "\r\n"}) {
        // Holds a total line, an empty line and a last line without a line end. The first two give
        // no entry, and the last one must still be read.
        const std::string lines = "total 8" + end + "-rw-r--r-- 1 u g 5 Jun  1  2024 z.txt" + end +
                                  "drwxr-xr-x 2 u g 4096 Jun  1  2024 a b" + end + end +
                                  "-rw-r--r-- 1 u g 0 Jun  1  2024 m";
        const std::vector<ftp_listing_entry> entries = parse_ftp_listing(lines, today);
        ASSERT_EQ(entries.size(), 3u);
        // The names are not in alphabetical order, so a reader that sorted them would fail here.
        EXPECT_EQ(entries[0].name, "z.txt");
        EXPECT_EQ(entries[1].name, "a b");
        EXPECT_EQ(entries[2].name, "m");
    }
    EXPECT_TRUE(parse_ftp_listing("", today).empty());
}

// With CR LF line ends a name's own line break shows as a bare one: that line cannot be read back
// whole, so it is not offered, and neither is the rest of the name as a name of its own.
TEST(ftp_listing, a_line_that_holds_a_names_line_break_is_not_offered) {
    const std::string lines = "-rw-r--r-- 1 u g 5 Mar  5 14:02 index.html\nold\r\n"
                              "-rw-r--r-- 1 u g 5 Mar  5 14:02 cr\rname\r\n"
                              "-rw-r--r-- 1 u g 5 Mar  5 14:02 plain.html\r\n"
                              "lrwxrwxrwx 1 u g 5 Mar  5 14:02 docs -> /srv/docs\r\n";
    const std::vector<ftp_listing_entry> entries = parse_ftp_listing(lines, today);
    // Four lines go in and two come out: neither index.html nor cr may appear as a shortened name,
    // and old and name may not appear either.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "plain.html");
    EXPECT_EQ(entries[1].name, "docs");
    // A link keeps the file bit beside its own.
    EXPECT_EQ(entries[1].attributes, ftp_file_attribute | ftp_link_attribute);
}

// One MLSD line among whole ones: what it offers, if anything. The lines reach the reader as the
// transfer library hands them over, every CR already a line end.
struct machine_case {
    std::string name;
    std::string line;
    std::string expected_name;  // "" when nothing is offered
    // The commonest value is the default, so rows that offer nothing can leave it out.
    std::uint32_t attributes = 0x80;
    std::int64_t size = 0;
    QDateTime date;
    // A line that is no entry at all: the entry before it was cut by its name's line break.
    bool cuts_the_one_before = false;
};

class ftp_machine_listing_line : public ::testing::TestWithParam<machine_case> {};

TEST_P(ftp_machine_listing_line, offers_only_whole_names_of_the_folder) {
    const machine_case& c = GetParam();
    // The case's line stands between two good ones, to show what it does to its neighbours. All
    // lines end in a bare LF, so a line that is no entry can only be the rest of a broken name,
    // and the entry before it is dropped as well.
    const std::string before = "type=file;size=1;modify=20240601080000; before\n";
    const std::string after = "type=dir;modify=20240601080000; after\n";
    const std::vector<ftp_listing_entry> entries = parse_ftp_machine_listing(before + c.line + "\n" + after);
    std::vector<std::string> names;
    for (const ftp_listing_entry& entry : entries) names.push_back(entry.name);
    std::vector<std::string> expected;
    // "before" goes missing only when the case's line is no entry. A well-formed line whose name
    // is refused, such as "a/b", leaves it in place.
    if (!c.cuts_the_one_before) expected.emplace_back("before");
    if (!c.expected_name.empty()) expected.push_back(c.expected_name);
    expected.emplace_back("after");
    // Fixes the number of entries as well as the names, which the indexes below depend on.
    ASSERT_EQ(names, expected);
    // The entry after must still be a folder, whatever facts the case's line gave.
    EXPECT_EQ(entries.back().attributes, ftp_folder_attribute);
    if (c.expected_name.empty()) return;
    // A row that offers a name never cuts the one before, so its entry is always the second of
    // three.
    EXPECT_EQ(entries[1].attributes, c.attributes);
    EXPECT_EQ(entries[1].size, c.size);
    EXPECT_EQ(entries[1].date, c.date);
    // A missing or impossible modify fact must give an invalid date, not a made-up one.
    EXPECT_EQ(entries[1].date.isValid(), c.date.isValid());
}

// MLSD gives its times in UTC. Converting to local time changes how the moment is shown and not
// the moment itself, so the comparison holds in whatever zone the tests run.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toLocalTime();
}

// Fact names and values are read without regard to case, and the fraction in 20230305090700.123 is
// dropped. The facts end at the first blank, so "; " further on is part of the name, as in "a;
// type=dir; b". An unknown type counts as a file, and a size of -3 reads as 0. Names with a slash
// or a NUL, the dot folders and the cdir and pdir lines are refused, though they are still
// entries. The NUL row passes its length of 21, as the literal would otherwise end at the NUL. The
// last five rows are no entries at all, so they also cut "before".
INSTANTIATE_TEST_SUITE_P(
    lines, ftp_machine_listing_line,
    ::testing::Values(
        machine_case{"file", "modify=20261212143305;perm=r;size=5;type=file;unique=fe00g1; x.txt", "x.txt", 0x80, 5,
                     utc(2026, 12, 12, 14, 33, 5)},
        machine_case{"folder", "type=dir;size=4096;modify=20230305090700; a b", "a b", 0x10, 4096,
                     utc(2023, 3, 5, 9, 7)},
        machine_case{"facts_in_capitals", "Type=DIR;Size=7;Modify=20230305090700.123; Up", "Up", 0x10, 7,
                     utc(2023, 3, 5, 9, 7)},
        machine_case{"link", "type=OS.unix=slink:/srv/docs;size=9;modify=20240601000000; docs", "docs",
                     0x80 | 0x400, 9, utc(2024, 6, 1)},
        machine_case{"link_without_target", "type=OS.unix=slink;unix.mode=0777; www", "www", 0x80 | 0x400, 0, {}},
        machine_case{"unix_mode_leaves_the_row_alone", "type=file;size=2;unix.mode=0600; secret", "secret", 0x80, 2, {}},
        machine_case{"five_gib", "type=file;size=5368709120; huge.img", "huge.img", 0x80, 5368709120LL, {}},
        machine_case{"blanks_kept", "type=file;size=1;  two  blanks ", " two  blanks ", 0x80, 1, {}},
        machine_case{"semicolon_blank_inside_the_name", "type=file;size=3; a; type=dir; b", "a; type=dir; b", 0x80,
                     3, {}},
        machine_case{"name_of_255_bytes", "type=file;size=1; " + std::string(255, 'n'), std::string(255, 'n'), 0x80,
                     1, {}},
        machine_case{"not_utf8_bytes_as_they_are", "type=file;size=1; caf\xE9\xFF.html", "caf\xE9\xFF.html", 0x80, 1,
                     {}},
        machine_case{"no_facts", " bare", "bare", 0x80, 0, {}},
        machine_case{"no_size_or_date", "type=file; undated", "undated", 0x80, 0, {}},
        machine_case{"unknown_type_is_a_file", "type=OS.unix=chr-13/29;size=0; tty", "tty", 0x80, 0, {}},
        machine_case{"bad_date_is_no_date", "type=file;size=1;modify=20240230120000; feb30", "feb30", 0x80, 1, {}},
        machine_case{"size_that_is_no_number", "type=file;size=-3; neg", "neg", 0x80, 0, {}},
        machine_case{"current_folder", "type=cdir;modify=20240601000000; /srv/ftp", ""},
        machine_case{"parent_folder", "type=pdir;modify=20240601000000; ..", ""},
        machine_case{"dot", "type=dir; .", ""},
        machine_case{"dot_dot", "type=dir; ..", ""},
        machine_case{"parent_path", "type=file;size=1; ../escaped.txt", ""},
        machine_case{"absolute_path", "type=file;size=1; /etc/passwd", ""},
        machine_case{"inner_slash", "type=file;size=1; a/b", ""},
        machine_case{"nul_in_the_name", std::string("type=file;size=1; a\0b", 21), ""},
        machine_case{"empty_name", "type=file;size=1; ", ""},
        machine_case{"fact_without_value", "type;size=1; x", "", 0, 0, {}, true},
        machine_case{"fact_without_end", "type=file x", "", 0, 0, {}, true},
        machine_case{"no_blank", "type=file;size=1;x", "", 0, 0, {}, true},
        machine_case{"empty_line", "", "", 0, 0, {}, true},
        machine_case{"server_answer", "226 Transfer complete.", "", 0, 0, {}, true}),
    [](const auto& info) { return info.param.name; });

// The server's bytes end each line with CR LF: a name's own CR or LF stays inside its line, and
// its entry is not offered, whatever text follows the break; the lines around it are.
TEST(ftp_machine_listing, an_entry_whose_name_holds_a_line_break_is_not_offered) {
    struct cut_case {
        std::string name;
        std::string lines;
    };
    // In the folder and second index rows the text after the break is a valid entry by itself.
    // Only the bare LF or CR shows that it belongs to the name, so phantom must not be offered.
    // The row with CR LF inside looks like two lines, but "b" is no entry, which shows that "a"
    // was cut.
    const cut_case cases[] = {
        {"line_feed_inside", "type=file;size=5; index.html\nold\r\n"},
        {"line_feed_then_a_folder_line", "type=file;size=5; index.html\ntype=dir; phantom\r\n"},
        {"line_feed_then_a_second_index", "type=file;size=5; x\ntype=file;size=9; index.html\r\n"},
        {"carriage_return_inside", "type=file;size=5; cr\rname\r\n"},
        {"carriage_return_then_a_folder_line", "type=file;size=5; cr\rtype=dir; phantom\r\n"},
        {"cr_lf_inside_cuts_a_line_that_is_no_entry", "type=file;size=5; a\r\nb\r\n"},
        {"break_at_the_end", "type=file;size=5; tail\n\r\n"},
        {"break_at_the_start", "type=file;size=5; \nhead\r\n"},
    };
    for (const cut_case& c : cases) {
        // A good entry on each side shows that exactly the broken one is lost.
        const std::string lines = "type=file;size=1; first\r\n" + c.lines + "type=file;size=2; last\r\n";
        std::vector<std::string> names;
        for (const ftp_listing_entry& entry : parse_ftp_machine_listing(lines)) names.push_back(entry.name);
        EXPECT_EQ(names, (std::vector<std::string>{"first", "last"})) << c.name;
    }
    // A server of bare LF line ends: a line that is no entry shows where a name was cut.
    std::vector<std::string> names;
    // With bare LF ends, "old" has no facts and is taken as the rest of index.html, so both are
    // dropped.
    for (const ftp_listing_entry& entry : parse_ftp_machine_listing("type=file; first\ntype=file; index.html\nold\ntype=file; last\n"))
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "last"}));
    // The same cut at the very end of the text, where "old" has no line end, must still take
    // index.html out.
    const std::vector<ftp_listing_entry> ending = parse_ftp_machine_listing("type=file; first\ntype=file; index.html\nold");
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_EQ(ending[0].name, "first");
    EXPECT_TRUE(parse_ftp_machine_listing("").empty());
}

// Names longer than a file's can be are left out of both forms of listing and counted, however
// long: megabytes of one name cost what reading them costs, nothing more.
TEST(ftp_listing, names_longer_than_a_file_name_are_left_out_and_counted) {
    struct length_case {
        std::size_t length;
        bool offered;
    };
    // 255 bytes is the longest name offered and 256 the first left out. The five million bytes
    // would make a reader whose work grows faster than the length noticeably slow.
    for (const length_case c : {length_case{255, true}, length_case{256, false}, length_case{5000000, false}}) {
        const std::string name(c.length, 'n');
        // Both texts hold the long name between a and b, so its loss must not disturb the entries
        // on either side.
        const std::string machine = "type=file;size=1; a\r\ntype=file;size=1; " + name + "\r\ntype=file;size=1; b\r\n";
        const std::string list = "-rw-r--r-- 1 o g 1 Jan 01 2024 a\r\n-rw-r--r-- 1 o g 1 Jan 01 2024 " + name +
                                 "\r\n-rw-r--r-- 1 o g 1 Jan 01 2024 b\r\n";
        // Each form has a counter of its own, so a count from one cannot hide a missing count in
        // the other.
        std::size_t machine_left_out = 0;
        std::size_t list_left_out = 0;
        // Both parsers run while this list is built. The tuples hold pointers to the counters, so
        // the body reads the counts after parsing has set them.
        for (const auto& [form, entries, left_out] :
             {std::tuple{"MLSD", parse_ftp_machine_listing(machine, &machine_left_out), &machine_left_out},
              std::tuple{"LIST", parse_ftp_listing(list, today, &list_left_out), &list_left_out}}) {
            SCOPED_TRACE(std::string(form) + " " + std::to_string(c.length));
            std::vector<std::string> names;
            for (const ftp_listing_entry& entry : entries) names.push_back(entry.name);
            std::vector<std::string> expected{"a", "b"};
            // The long name belongs in the middle, where the server listed it.
            if (c.offered) expected.insert(expected.begin() + 1, name);
            EXPECT_EQ(names, expected);
            // A name left out is counted once, and an offered one not at all.
            EXPECT_EQ(*left_out, c.offered ? 0u : 1u);
        }
    }
}

}  // namespace
}  // namespace dravik

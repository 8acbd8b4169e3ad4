// Tables made from delimited text files: a row per line, cells written as text, the file read in
// its own encoding, the style's opening tag and first-row cells, and the answers for files that
// give no table.
#include "tables/text_import.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "tables/table_grid.h"

namespace dravik {
namespace {

using namespace std::string_literals;

// Builds the expected table: CR LF after the opening tag and after each line, none after the
// closing tag. Two rows therefore hold three line breaks.
std::string joined_lines(std::initializer_list<std::string> lines) {
    std::string joined = "<table>\r\n";
    for (const std::string& line : lines) joined.append(line).append("\r\n");
    return joined + "</table>";
}

// Style and source keep their values between imports within one test, so a loop has to set again
// whatever an earlier case changed. Each test starts with a new fixture.
struct text_import : ::testing::Test {
    testing::temp_folder folder;
    import_table_style style;
    text_import_source source;

    // Writes data.txt anew on each call and sets only the file and the delimiter; txtother and the
    // style stay as the test left them. The delimiter is the combo entry's full text, not the
    // character. No stop flag and no question are passed.
    text_import_answer import(const std::string& bytes, const char* delimiter = "Comma ,") {
        source.txtfile = folder.write("data.txt", bytes);
        source.cmbdeli = delimiter;
        return calculate_from_text_html(source, style);
    }
};

TEST_F(text_import, each_line_is_one_row_as_wide_as_the_widest_with_no_row_after_the_last) {
    // Literals with NUL bytes carry the s suffix, because a plain literal would end at the first
    // NUL when made into a string. The byte-order mark stands in a literal of its own since the a
    // after it would be read as another hex digit. Widths come from the widest line: in "a", then
    // "b,c,d", the first row gains two empty cells.
    const struct {
        const char* name;
        std::string file;
        std::string table;
    } cases[] = {
        {"a final line break starts no row", "a,b\r\nc,d\r\n", joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
        {"the same without it", "a,b\r\nc,d", joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
        {"a short line is filled with empty cells", "a,b,c\r\nd,e",
         joined_lines({"<tr><td>a</td><td>b</td><td>c</td></tr>", "<tr><td>d</td><td>e</td><td></td></tr>"})},
        {"a long line widens the table", "a\r\nb,c,d",
         joined_lines({"<tr><td>a</td><td></td><td></td></tr>", "<tr><td>b</td><td>c</td><td>d</td></tr>"})},
        {"an empty line is a row of empty cells", "a,b\r\n\r\nc,d",
         joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td></td><td></td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
        {"LF line ends", "a,b\nc,d\n", joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
        {"quotes keep a comma and go", "x,\"Malm\xC3\xB6, SE\"\r\ny,\"say \"\"hi\"\"\"",
         joined_lines({"<tr><td>x</td><td>Malm\xC3\xB6, SE</td></tr>", "<tr><td>y</td><td>say \"hi\"</td></tr>"})},
        {"a cell is text, never markup", "Bo,</table><b>x\r\n<script>alert(1)</script>,a<b & c",
         joined_lines({"<tr><td>Bo</td><td>&lt;/table&gt;&lt;b&gt;x</td></tr>",
               "<tr><td>&lt;script&gt;alert(1)&lt;/script&gt;</td><td>a&lt;b &amp; c</td></tr>"})},
        {"a reference in the data is data", "AT&amp;T,&#160;", joined_lines({"<tr><td>AT&amp;amp;T</td><td>&amp;#160;</td></tr>"})},
        {"Windows-1252 becomes UTF-8", "K\xF6ln,x", joined_lines({"<tr><td>K\xC3\xB6ln</td><td>x</td></tr>"})},
        {"UTF-8 stays", "K\xC3\xB6ln,x", joined_lines({"<tr><td>K\xC3\xB6ln</td><td>x</td></tr>"})},
        {"CR, LF and CR LF mixed, and a byte-order mark", "\xEF\xBB\xBF" "a,b\rc,d\ne,f\r\n",
         joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>", "<tr><td>e</td><td>f</td></tr>"})},
        {"UTF-16 LE with its mark", "\xFF\xFEK\0\xF6\0,\0x\0"s, joined_lines({"<tr><td>K\xC3\xB6</td><td>x</td></tr>"})},
        {"UTF-16 LE without a mark", "a\0,\0b\0\r\0\n\0c\0,\0d\0"s,
         joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
        {"UTF-16 BE without a mark", "\0a\0,\0b\0\n\0c\0,\0d"s,
         joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"})},
    };
    for (const auto& c : cases) {
        const text_import_answer answer = import(c.file);
        EXPECT_EQ(answer.html, c.table) << c.name;
        EXPECT_EQ(answer.error, "") << c.name;
    }
}

TEST_F(text_import, the_table_reads_back_as_the_grid_of_the_file_whatever_its_cells_hold) {
    // The rows have three cells apiece, so no padding alters the grid. Between them the cells hold
    // a comma, a line break, quotes and markup, and the last row begins with two empty cells.
    const std::vector<std::vector<std::string>> data{
        {"Name", "Note", "Place"},
        {"Zo\xC3\xAB", "a<b & c", "Malm\xC3\xB6, SE"},
        {"Bo", "</table><b>x", "two\r\nlines"},
        {"<script>alert(1)</script>", "5 > 3", "\"quoted\""},
        {"", "", "last"},
    };
    // The first of a pair is the character put in the file, the second the entry that must select
    // it. Only the first pair spells out its type; the others take theirs from it.
    for (const auto& [delimiter, entry] : {std::pair{",", "Comma ,"}, {"\t", "Tab"}, {";", "Semicolon ;"}, {":", "Colon :"}}) {
        for (const std::string line_end : {"\r\n", "\n"}) {
            std::string file;
            for (const auto& row : data) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    std::string doubled;
                    // A quote inside a quoted cell is written twice: the cell "quoted", whose
                    // quotes are part of its text, goes into the file with three quotes at either
                    // end.
                    for (const char c : row[i]) doubled += c == '"' ? std::string("\"\"") : std::string(1, c);
                    // Each cell is quoted, whether it needs it or not, and the delimiter goes
                    // before every cell except the first.
                    file += (i ? delimiter : "") + ("\"" + doubled + "\"");
                }
                // Only the row's end varies here; the CR LF inside the "two lines" cell stays in
                // both rounds and must come back unchanged.
                file += line_end;
            }
            const text_import_answer answer = import(file, entry);
            ASSERT_EQ(answer.error, "");
            // Comparing the parsed grid, not the markup, shows that escaping and quoting cancel
            // out: what went into the file is what a reader of the table sees.
            EXPECT_EQ(testing::table_grid(answer.html), data) << entry << (line_end == "\n" ? " LF" : " CR LF");
        }
    }
}

// A table of unknown size (a query's) is written in blocks joined at the end: whatever the rows
// hold, and however a row falls across a block's end (a field larger than a block included), the
// table is the one a writer that knew its size writes, and its size is told right as it grows.
TEST(import_table_writer, a_table_written_in_blocks_is_the_table_written_whole) {
    import_table_style style;
    // With a format set, the first-row cells get tags of their own, so that path is compared as
    // well.
    style.cmdformat = "Bold";
    const std::string huge(3u << 20, 'x');
    const std::string cells[] = {"a<b & c", "", "Zo\xC3\xAB", "\r\n", "plain text of a middling length, forty"};
    // Both writers receive the identical sequence of calls, so a difference in the result can only
    // come from how they store the text.
    const auto write = [&](import_table_writer& table) {
        table.start_row();
        for (const char* name : {"Name", "<Note>"}) table.first_row_cell(name);
        table.end_row();
        for (int row = 0; row < 60000; ++row) {
            table.start_row();
            table.cell(cells[row % 5]);
            // Every seventh row ends in a blank cell. Row 30000 leaves a remainder of 5 when
            // divided by 7, so it does take the huge cell. The cycles of 5 and 7 share no factor,
            // which gives 35 different row shapes. Both arms are string_view because the
            // conditional needs one common type.
            row % 7 == 0 ? table.blank_cell() : table.cell(row == 30000 ? std::string_view(huge) : std::string_view(cells[(row + 2) % 5]));
            table.end_row();
        }
    };
    import_table_writer whole(style);
    // Reserving ahead, before anything is written, is what sets this writer apart from the other.
    whole.reserve(8u << 20);
    write(whole);
    import_table_writer blocks(style);
    write(blocks);
    // Size and cell count are compared before finish(), while the tables are still open, since
    // that is when a running total is of use.
    EXPECT_EQ(blocks.size(), whole.size());
    EXPECT_EQ(blocks.cells(), whole.cells());
    const std::string joined = blocks.finish();
    const std::string expected = whole.finish();
    // Guards the test itself: were the table to shrink below this size, the comparison would no
    // longer cross the ends of blocks.
    EXPECT_GT(expected.size(), 4u << 20) << "the table spans several blocks";
    // Compares with == inside EXPECT_TRUE so that a failure prints the first differing offset
    // instead of megabytes of table text.
    EXPECT_TRUE(joined == expected) << "the tables differ from byte " << std::distance(
        joined.begin(), std::mismatch(joined.begin(), joined.end(), expected.begin(), expected.end()).first);
}

TEST_F(text_import, the_delimiter_is_the_entry_the_combo_names) {
    // An "Other" delimiter may be longer than one character and matches only whole: with "||", the
    // line "a||b|c" splits into "a" and "b|c". Left empty it splits nothing, so each line becomes
    // a single cell, commas included.
    const struct {
        const char* entry;
        const char* other;
        std::string file;
        std::string table;
    } cases[] = {
        {"Tab", "", "a\tb", joined_lines({"<tr><td>a</td><td>b</td></tr>"})},
        {"Semicolon ;", "", "a;b,c", joined_lines({"<tr><td>a</td><td>b,c</td></tr>"})},
        {"Colon :", "", "a:b", joined_lines({"<tr><td>a</td><td>b</td></tr>"})},
        {"Other", "||", "a||b|c\r\nd", joined_lines({"<tr><td>a</td><td>b|c</td></tr>", "<tr><td>d</td><td></td></tr>"})},
        {"Other", "", "a,b\r\nc", joined_lines({"<tr><td>a,b</td></tr>", "<tr><td>c</td></tr>"})},
    };
    for (const auto& c : cases) {
        // Set for every case, because the previous case's text would otherwise remain in the
        // source.
        source.txtother = c.other;
        EXPECT_EQ(import(c.file, c.entry).html, c.table) << c.entry << " " << c.other;
    }
}

TEST_F(text_import, the_first_row_takes_the_chosen_format) {
    // The expected texts pin the nesting: the font tag goes outside the bold or italic one. A
    // coloured format writes its color attribute even when the colour box is empty.
    const struct {
        const char* format;
        const char* colour;
        const char* first_row;
    } cases[] = {
        {"None", "", "<tr><td>a</td></tr>"},
        {"Bold", "", "<tr><td><b>a</b></td></tr>"},
        {"Italic", "", "<tr><td><i>a</i></td></tr>"},
        {"Bold Italic", "", "<tr><td><b><i>a</b></i></td></tr>"},
        {"Colored", "", "<tr><td><font color=\"\">a</font></td></tr>"},
        {"Colored", "#FF0000", "<tr><td><font color=\"#FF0000\">a</font></td></tr>"},
        {"Bold and Colored", "red", "<tr><td><font color=\"red\"><b>a</b></font></td></tr>"},
        {"Italic and Colored", "red", "<tr><td><font color=\"red\"><i>a</i></font></td></tr>"},
        // A name from an old settings file that no list item gives keeps the cells, unformatted.
        {"bold", "", "<tr><td>a</td></tr>"},
        {"Plain", "", "<tr><td>a</td></tr>"},
        // A quote in the colour box would end the value and spill into the tag.
        {"Colored", "red\" onclick=\"x", "<tr><td><font color=\"red&quot; onclick=&quot;x\">a</font></td></tr>"},
    };
    for (const auto& c : cases) {
        style.cmdformat = c.format;
        style.txtcolor = c.colour;
        // The second line shows that the format ends with the first row.
        EXPECT_EQ(import("a\r\nb").html, joined_lines({c.first_row, "<tr><td>b</td></tr>"})) << c.format;
    }
    style.cmdformat = "Bold";
    // The first line has one cell and the second has two, so the first row is filled up to two.
    // The filler cell gets the bold tags too, and the escaping of "<" happens inside them.
    EXPECT_EQ(import("a<\r\nc,d").html, joined_lines({"<tr><td><b>a&lt;</b></td><td><b></b></td></tr>", "<tr><td>c</td><td>d</td></tr>"}));
}

TEST_F(text_import, the_opening_tag_takes_the_filled_in_settings) {
    // The styles are filled by position: border, padding, spacing, the switch for a set width, the
    // width, its unit. Reordering those members would change these cases without a compile error.
    // Leaving the unit out gives percent, so 50 becomes "50%", while a unit spelt in another case
    // drops the width altogether.
    const struct {
        const char* name;
        import_table_style style;
        const char* tag;
    } cases[] = {
        {"nothing filled in", {}, "<table>"},
        {"border, padding, spacing in that order", {"1", "2", "3"}, "<table border=\"1\" cellpadding=\"2\" cellspacing=\"3\">"},
        {"a width in percent", {"", "", "", true, "50"}, "<table width=\"50%\">"},
        {"a width in pixels", {"", "", "", true, "50", "Pixels"}, "<table width=\"50\">"},
        {"a unit no list item names", {"", "", "", true, "50", "pixels"}, "<table>"},
        {"Set with no width", {"", "", "", true, ""}, "<table>"},
        {"a width while fitting to the data", {"", "", "", false, "50"}, "<table>"},
        {"a quote in a box", {"1\"", "", "", true, "5\""}, "<table border=\"1&quot;\" width=\"5&quot;%\">"},
    };
    for (const auto& c : cases) {
        // Replaces the whole style, so no setting of one case carries over into the next.
        style = c.style;
        EXPECT_EQ(import("a").html, std::string(c.tag) + "\r\n<tr><td>a</td></tr>\r\n</table>") << c.name;
    }
}

TEST_F(text_import, files_that_give_no_table_say_why) {
    // Entries are compared as exact text: "Comma" lacks the " ," of the real entry, and "comma ,"
    // differs in case. Neither falls back to some default delimiter.
    const struct {
        const char* name;
        std::string file;
        const char* delimiter;
        std::string error;
    } cases[] = {
        {"an empty file", "", "Comma ,", empty_text_file_message + folder.file("data.txt")},
        {"a delimiter typed that names no entry", "a,b", "Comma", no_delimiter_message},
        {"a delimiter in another case", "a,b", "comma ,", no_delimiter_message},
    };
    for (const auto& c : cases) {
        const text_import_answer answer = import(c.file, c.delimiter);
        EXPECT_EQ(answer.html, "") << c.name;
        EXPECT_EQ(answer.error, c.error) << c.name;
    }
    // The delimiter still holds the unknown "comma ," of the last case, so this also shows that a
    // missing file name is reported ahead of a bad delimiter.
    source.txtfile.clear();
    EXPECT_EQ(calculate_from_text_html(source, style).html, "") << "no file named";
    EXPECT_EQ(calculate_from_text_html(source, style).error, no_text_file_message) << "no file named";
}

TEST_F(text_import, a_stop_asked_for_answers_nothing) {
    // The flag is already set when the call begins. Both texts come back empty, which is how a
    // caller tells a stop from a failure, where the error is filled.
    const std::atomic<bool> stop{true};
    source.txtfile = folder.write("data.txt", "a,b\r\nc,d");
    const text_import_answer answer = calculate_from_text_html(source, style, &stop);
    EXPECT_EQ(answer.html, "");
    EXPECT_EQ(answer.error, "");
}

TEST_F(text_import, a_file_that_cannot_be_read_is_told_with_its_path_and_reason) {
    // The message is a fixed opening, the path, then the system's own text for the error.
    source.txtfile = folder.file("missing.txt");
    EXPECT_EQ(calculate_from_text_html(source, style).error,
              "Error while opening file : " + source.txtfile + " No such file or directory");
    // A folder exists, so the answer speaks of its kind and not of a failed opening.
    source.txtfile = folder.path();
    EXPECT_EQ(calculate_from_text_html(source, style).error, folder.path() + " is not a regular file.") << "a folder";
}

TEST_F(text_import, a_file_holding_nul_bytes_is_no_text_and_gives_no_table) {
    std::string jpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s;
    // 37 is odd and so shares no factor with 256: each run of 256 steps yields every byte value
    // once, NUL included. The 4096 steps make 16 such runs.
    for (int i = 0; i < 4096; ++i) jpeg += static_cast<char>((i * 37) % 256);
    // In the UTF-16 case the zero half of an ordinary letter is harmless; it is the middle pair, a
    // NUL once decoded, that makes the file no text. The last case places its NUL after 3 MiB of
    // letters, so checking only the start of a file would miss it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a NUL in a field", "a\0b,c\r\nd,e"s},
        {"a JPEG named .csv", jpeg},
        {"a NUL character in UTF-16", "\xFF\xFE" "a\0\0\0b\0"s},
        {"a NUL after the first piece of the file", std::string(3u << 20, 'a') + "\0"s},
    };
    for (const auto& c : cases) {
        const text_import_answer answer = import(c.bytes);
        EXPECT_EQ(answer.error, folder.file("data.txt") + " is not a text file.") << c.name;
        EXPECT_EQ(answer.html, "") << c.name;
    }
}

TEST_F(text_import, a_quote_that_never_closes_imports_the_rows_before_it_and_names_its_line) {
    // The open quote takes in the rest of the file, so the f,g line is lost with row 3, and the
    // "e" before the quote is not kept either. Since two rows survive, the message arrives as a
    // notice beside the table. Lines count from 1 and the number is that of the line with the
    // opening quote.
    text_import_answer answer = import("a,b\r\nc,d\r\ne,\"open\r\nf,g\r\n");
    EXPECT_EQ(answer.html, joined_lines({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>"}));
    EXPECT_EQ(answer.notice, "Line 3 opens a quote that never closes");
    // With no complete row before the quote there is no table, and the same wording moves from
    // notice to error.
    answer = import("\"open,a\r\nb");
    EXPECT_EQ(answer.html, "") << "nothing precedes it";
    EXPECT_EQ(answer.error, "Line 1 opens a quote that never closes");
}

TEST_F(text_import, a_pipe_or_a_folder_is_refused_without_waiting_for_a_writer) {
    // Opening a pipe for reading normally blocks until some process opens it for writing, and none
    // does here. Code that opened it that way would hang this test instead of failing it.
    const std::string pipe = folder.file("pipe.csv");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    source.txtfile = pipe;
    EXPECT_EQ(calculate_from_text_html(source, style).error, pipe + " is not a regular file.");
    source.txtfile = folder.path();
    EXPECT_EQ(calculate_from_text_html(source, style).error, folder.path() + " is not a regular file.");
}

TEST_F(text_import, a_table_of_more_than_100000_cells_is_made_only_when_the_user_agrees) {
    std::string file;
    // 20,001 rows of 5 cells make 100,005, one row past the limit; 20,000 rows would land on
    // exactly 100,000.
    for (int row = 0; row < 20001; ++row) file += "a,b,c,d,e\r\n";
    std::vector<std::string> asked;
    bool agree = false;
    // Captures by reference, so changing agree later changes the answer, and clearing asked resets
    // what it has recorded.
    const import_question ask = [&](const std::string& question) {
        asked.push_back(question);
        return agree;
    };
    source.txtfile = folder.write("big.csv", file);
    // The source is filled by hand because import() passes no question on.
    source.cmbdeli = "Comma ,";
    EXPECT_EQ(calculate_from_text_html(source, style, nullptr, ask).html, "");
    ASSERT_EQ(asked.size(), 1u);
    // rfind with position 0 tests for a prefix. The comparison stops at the bracket, so the text
    // after it is left open.
    EXPECT_EQ(asked[0].rfind("Insert a table of 100,005 cells (", 0), 0u) << asked[0];
    agree = true;
    const std::string table = calculate_from_text_html(source, style, nullptr, ask).html;
    // 20,001 rows and the opening tag each end in a line break and the closing tag does not, hence
    // 20,002.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 20002) << "a line per row and one after the opening tag";
    EXPECT_EQ(calculate_from_text_html(source, style).html, "") << "nobody to ask is no";

    asked.clear();
    // agree is still true here, so a needless question would not spoil the table; only the empty
    // list of questions can reveal one.
    source.txtfile = folder.write("small.csv", "a,b\r\n");
    EXPECT_NE(calculate_from_text_html(source, style, nullptr, ask).html, "");
    EXPECT_TRUE(asked.empty()) << "a small table asks nothing";
}

TEST_F(text_import, a_source_above_5_mb_is_read_only_when_the_user_agrees) {
    // 6 MiB of one letter form a single cell, so only the question about size can come up, never
    // the one about the number of cells.
    const std::string file = folder.write("large.csv", std::string(6u << 20, 'x') + "\r\n");
    std::vector<std::string> asked;
    source.txtfile = file;
    const text_import_answer declined = calculate_from_text_html(source, style, nullptr, [&](const std::string& question) {
        asked.push_back(question);
        return false;
    });
    // Declining leaves both texts empty, just as a stop does: the user's own choice is not
    // reported as an error.
    EXPECT_EQ(declined.html, "");
    EXPECT_EQ(declined.error, "");
    ASSERT_EQ(asked.size(), 1u);
    // The size is counted in units of 1,048,576 bytes: 6,291,458 bytes give 6.0, where millions of
    // bytes would have given 6.3.
    EXPECT_EQ(asked[0], file + " holds 6.0 MB. Read it whole to make a table?");
}

// A sparse file of 2 GB reads as zeros at once: the reading must stop at its first piece rather
// than fill memory, and a stop set before the reading reads nothing at all.
TEST_F(text_import, a_2_gb_sparse_file_is_refused_at_its_first_piece_and_a_stop_reads_nothing) {
    const std::string file = folder.file("sparse.csv");
    {
        // The inner scope closes the stream, so the five bytes are on disk before the file is
        // extended.
        std::ofstream out(file, std::ios::binary);
        out << "a,b\r\n";
    }
    // Growing the file this way adds a hole that reads as zeros and takes up almost no disk space.
    // The first NUL comes right after "a,b" and its line end.
    std::filesystem::resize_file(file, 2ull << 30);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    source.txtfile = file;
    // The question is answered with yes, or the size limit would end the import before any reading
    // took place.
    const text_import_answer answer = calculate_from_text_html(source, style, nullptr, [](const std::string&) { return true; });
    EXPECT_EQ(answer.error, file + " is not a text file.");
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // A read of the whole file would add two gigabytes; AddressSanitizer's own bookkeeping (its
    // quarantine of freed blocks) adds a few hundred megabytes of its own to any run.
    // GCC says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long peak_limit_kb = 1024 * 1024;
#elif defined(__has_feature)
    // Clang expands __has_feature to 0 or 1 in ordinary code as well, so the limit is settled at
    // compile time. The name is used only in this branch because other compilers may not know it.
    constexpr long peak_limit_kb = __has_feature(address_sanitizer) ? 1024 * 1024 : 256 * 1024;
#else
    constexpr long peak_limit_kb = 256 * 1024;
#endif
    // Linux gives ru_maxrss in kilobytes, and as a peak it never falls. The difference is
    // therefore how far this import raised the peak of the whole process.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, peak_limit_kb) << "kilobytes of peak memory added";

    const std::atomic<bool> stop{true};
    // The same file gave an error a moment ago, so an empty error here shows that the stop was
    // heeded before the content was judged.
    const text_import_answer stopped = calculate_from_text_html(source, style, &stop, [](const std::string&) { return true; });
    EXPECT_EQ(stopped.html, "");
    EXPECT_EQ(stopped.error, "");
}

TEST(text_import_sample, follows_border_and_first_row_format) {
    import_table_style style;
    style.txtborder = "2";
    style.cmdformat = "Italic";
    const std::string sample = sample_table_html(style);
    // Only the beginning is pinned: the tag with its border and the five italic headings. The
    // sample's data cells can change without touching this test.
    EXPECT_EQ(sample.rfind("<table border=\"2\">\r\n<tr><td><i>Name</i></td><td><i>Surname</i></td><td><i>Address</i></td>"
                           "<td><i>Telephone</i></td><td><i>Email</i></td></tr>\r\n<tr><td>", 0), 0u);
    // Five line breaks are one after the opening tag and one for each of four rows: the headings
    // and three rows of data.
    EXPECT_EQ(std::count(sample.begin(), sample.end(), '\n'), 5);
}

}  // namespace
}  // namespace dravik

// Tables made from delimited text files: a row per line, cells written as text, the file read in
// its own encoding, the style's opening tag and first-row cells, and the answers for files that
// give no table.
#include "tables/text_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"
#include "tables/table_grid.h"

namespace dravik {
namespace {

using namespace std::string_literals;

std::string joined_lines(std::initializer_list<std::string> lines) {
    std::string joined = "<table>\r\n";
    for (const std::string& line : lines) joined.append(line).append("\r\n");
    return joined + "</table>";
}

struct text_import : ::testing::Test {
    testing::temp_folder folder;
    import_table_style style;
    text_import_source source;

    text_import_answer import(const std::string& bytes, const char* delimiter = "Comma ,") {
        source.txtfile = folder.write("data.txt", bytes);
        source.cmbdeli = delimiter;
        return calculate_from_text_html(source, style);
    }
};

TEST_F(text_import, each_line_is_one_row_as_wide_as_the_widest_with_no_row_after_the_last) {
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
        {"a NUL byte is a character like any other", "a\0b,c"s, joined_lines({"<tr><td>a\0b</td><td>c</td></tr>"s})},
    };
    for (const auto& c : cases) {
        const text_import_answer answer = import(c.file);
        EXPECT_EQ(answer.html, c.table) << c.name;
        EXPECT_EQ(answer.error, "") << c.name;
    }
}

TEST_F(text_import, the_table_reads_back_as_the_grid_of_the_file_whatever_its_cells_hold) {
    const std::vector<std::vector<std::string>> data{
        {"Name", "Note", "Place"},
        {"Zo\xC3\xAB", "a<b & c", "Malm\xC3\xB6, SE"},
        {"Bo", "</table><b>x", "two\r\nlines"},
        {"<script>alert(1)</script>", "5 > 3", "\"quoted\""},
        {"", "", "last"},
    };
    for (const auto& [delimiter, entry] : {std::pair{",", "Comma ,"}, {"\t", "Tab"}, {";", "Semicolon ;"}, {":", "Colon :"}}) {
        for (const std::string line_end : {"\r\n", "\n"}) {
            std::string file;
            for (const auto& row : data) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    std::string doubled;
                    for (const char c : row[i]) doubled += c == '"' ? std::string("\"\"") : std::string(1, c);
                    file += (i ? delimiter : "") + ("\"" + doubled + "\"");
                }
                file += line_end;
            }
            const text_import_answer answer = import(file, entry);
            ASSERT_EQ(answer.error, "");
            EXPECT_EQ(testing::table_grid(answer.html), data) << entry << (line_end == "\n" ? " LF" : " CR LF");
        }
    }
}

TEST_F(text_import, the_delimiter_is_the_entry_the_combo_names) {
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
        source.txtother = c.other;
        EXPECT_EQ(import(c.file, c.entry).html, c.table) << c.entry << " " << c.other;
    }
}

TEST_F(text_import, the_first_row_takes_the_chosen_format) {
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
        {"bold", "", "<tr></tr>"},
        // A quote in the colour box would end the value and spill into the tag.
        {"Colored", "red\" onclick=\"x", "<tr><td><font color=\"red&quot; onclick=&quot;x\">a</font></td></tr>"},
    };
    for (const auto& c : cases) {
        style.cmdformat = c.format;
        style.txtcolor = c.colour;
        EXPECT_EQ(import("a\r\nb").html, joined_lines({c.first_row, "<tr><td>b</td></tr>"})) << c.format;
    }
    style.cmdformat = "Bold";
    EXPECT_EQ(import("a<\r\nc,d").html, joined_lines({"<tr><td><b>a&lt;</b></td><td><b></b></td></tr>", "<tr><td>c</td><td>d</td></tr>"}));
}

TEST_F(text_import, the_opening_tag_takes_the_filled_in_settings) {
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
        style = c.style;
        EXPECT_EQ(import("a").html, std::string(c.tag) + "\r\n<tr><td>a</td></tr>\r\n</table>") << c.name;
    }
}

TEST_F(text_import, files_that_give_no_table_say_why) {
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
    source.txtfile.clear();
    EXPECT_EQ(calculate_from_text_html(source, style).html, "") << "no file named";
    EXPECT_EQ(calculate_from_text_html(source, style).error, no_text_file_message) << "no file named";
}

TEST_F(text_import, a_stop_asked_for_answers_nothing) {
    const std::atomic<bool> stop{true};
    source.txtfile = folder.write("data.txt", "a,b\r\nc,d");
    const text_import_answer answer = calculate_from_text_html(source, style, &stop);
    EXPECT_EQ(answer.html, "");
    EXPECT_EQ(answer.error, "");
}

TEST_F(text_import, a_file_that_cannot_be_read_is_told_with_its_path_and_reason) {
    source.txtfile = folder.file("missing.txt");
    EXPECT_EQ(calculate_from_text_html(source, style).error,
              "Error while opening file : " + source.txtfile + " No such file or directory");
    source.txtfile = folder.path();
    EXPECT_EQ(calculate_from_text_html(source, style).error.rfind("Error while opening file : " + folder.path() + " ", 0), 0u)
        << "a folder";
}

TEST_F(text_import, a_binary_file_ends_in_a_table) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) % 256);
    const text_import_answer answer = import(bytes);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.html.rfind("<table>\r\n<tr>", 0), 0u);
    EXPECT_EQ(answer.html.substr(answer.html.size() - 8), "</table>");
}

TEST(text_import_sample, follows_border_and_first_row_format) {
    import_table_style style;
    style.txtborder = "2";
    style.cmdformat = "Italic";
    const std::string sample = sample_table_html(style);
    EXPECT_EQ(sample.rfind("<table border=\"2\">\r\n<tr><td><i>Name</i></td><td><i>Surname</i></td><td><i>Address</i></td>"
                           "<td><i>Telephone</i></td><td><i>Email</i></td></tr>\r\n<tr><td>", 0), 0u);
    EXPECT_EQ(std::count(sample.begin(), sample.end(), '\n'), 5);
}

}  // namespace
}  // namespace dravik

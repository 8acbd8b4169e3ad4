// Tables made from delimited text files: the file's lines, its fields cut into rows, the style's
// opening tag and first-row cells, and the answers for files that give no table.
#include "tables/text_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::string_literals;

std::string rows(std::initializer_list<std::string> lines) {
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

TEST_F(text_import, fields_are_cut_into_rows_from_the_whole_file_not_from_its_lines) {
    const struct {
        const char* name;
        std::string file;
        std::string table;
    } cases[] = {
        {"every line full leaves one empty cell", "a,b\r\nc,d\r\n",
         rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>", "<tr><td></td></tr>"})},
        {"the same without a final line break", "a,b\r\nc,d",
         rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>", "<tr><td></td></tr>"})},
        {"a short line draws on the next", "a,b,c\r\nd,e",
         rows({"<tr><td>a</td><td>b</td><td>c</td></tr>", "<tr><td>d</td><td>e</td><td></td></tr>"})},
        {"an empty line is one empty field", "a,b\r\n\r\nc,d",
         rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td></td><td>c</td></tr>", "<tr><td>d</td><td></td></tr>"})},
        {"a lone LF stays in its line, yet splits the fields", "a,b\nc,d\n",
         rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>", "<tr><td></td><td></td></tr>"})},
        {"a lone CR ends a line", "a,b\rc,d\r",
         rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td>c</td><td>d</td></tr>", "<tr><td></td></tr>"})},
        {"markup and quotes go in as they stand", "<p>,\"x,y\"\r\n&amp;,z",
         rows({"<tr><td><p></td><td>\"x</td><td>y\"</td></tr>", "<tr><td>&amp;</td><td>z</td><td></td></tr>"})},
        {"Windows-1252 becomes UTF-8", "caf\xE9,x", rows({"<tr><td>caf\xC3\xA9</td><td>x</td></tr>", "<tr><td></td></tr>"})},
        {"UTF-8 stays", "caf\xC3\xA9,x", rows({"<tr><td>caf\xC3\xA9</td><td>x</td></tr>", "<tr><td></td></tr>"})},
        {"a NUL byte is a character like any other", "a\0b,c"s, rows({"<tr><td>a\0b</td><td>c</td></tr>"s, "<tr><td></td></tr>"})},
    };
    for (const auto& c : cases) {
        const text_import_answer answer = import(c.file);
        EXPECT_EQ(answer.html, c.table) << c.name;
        EXPECT_EQ(answer.error, "") << c.name;
    }
}

TEST_F(text_import, the_delimiter_is_the_entry_the_combo_names) {
    const struct {
        const char* entry;
        const char* other;
        std::string file;
        std::string table;
    } cases[] = {
        {"Tab", "", "a\tb", rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td></td></tr>"})},
        {"Semicolon ;", "", "a;b", rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td></td></tr>"})},
        {"Colon :", "", "a:b", rows({"<tr><td>a</td><td>b</td></tr>", "<tr><td></td></tr>"})},
        {"Other", "||", "a||b|c\r\nd", rows({"<tr><td>a</td><td>b|c</td></tr>", "<tr><td>d</td><td></td></tr>"})},
        // Nothing to split at: the whole file, its line breaks gone, is one field.
        {"Other", "", "a,b\r\nc", rows({"<tr><td>a,bc</td></tr>"})},
        // Line ends become the delimiter first, then every LF left does, the delimiter's own included.
        {"Other", "x\n", "a\nb\r\nc",
         rows({"<tr><td>a</td></tr>", "<tr><td>bx</td></tr>", "<tr><td>cx</td></tr>", "<tr><td></td></tr>"})},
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
        EXPECT_EQ(import("a\r\nb").html, rows({c.first_row, "<tr><td>b</td></tr>", "<tr><td></td></tr>"})) << c.format;
    }
    style.cmdformat = "Bold";
    EXPECT_EQ(import("a,b\r\n\r\nc,d").html, rows({"<tr><td><b>a</b></td><td><b>b</b></td></tr>", "<tr><td></td><td>c</td></tr>",
                                                    "<tr><td>d</td><td></td></tr>"}));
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
        EXPECT_EQ(import("a").html, std::string(c.tag) + "\r\n<tr><td>a</td></tr>\r\n<tr><td></td></tr>\r\n</table>") << c.name;
    }
}

TEST_F(text_import, files_that_give_no_table_say_why_or_answer_nothing) {
    const struct {
        const char* name;
        std::string file;
        const char* delimiter;
        const char* error;
    } cases[] = {
        {"an empty file", "", "Comma ,", ""},
        {"an empty file whatever the delimiter", "", "Comma", ""},
        {"a first line that is empty", "\r\na,b", "Comma ,", empty_first_line_message},
        {"a first line that is a lone LF", "\na,b", "Comma ,", empty_first_line_message},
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
    EXPECT_EQ(calculate_from_text_html(source, style).error, "") << "no file named";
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

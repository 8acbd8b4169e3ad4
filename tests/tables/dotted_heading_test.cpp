// The markup of the dotted table with heading: sixteen lines around the main table, the border
// cells repeating the dot image.
#include "tables/dotted_heading.h"

#include <gtest/gtest.h>

#include "tables/main_table_markup.h"
#include "table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;

// The indentation of a line. n must not be negative: the cast would turn it into a huge size and
// the string would throw.
std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::vector<std::string> dotted_lines(const std::string& dot, const std::string& sp, const std::string& hb,
                                      const std::string& ht, const std::string& main_table) {
    return {
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        spaces(2) + "<tr><td rowspan=\"4\" background=\"" + dot + "\" width=\"2\"><td background=\"" + dot +
            "\" width=\"100\"><img src=\"" + sp + "\" height=\"2\" width=\"2\"></td>",
        spaces(6) + "<td rowspan=\"4\" background=\"" + dot + "\" width=\"2\"></td>",
        spaces(4) + "</tr>",
        spaces(2) + "<tr>",
        spaces(6) + "<td align=\"center\" bgcolor=\"" + hb + "\"><font color=\"" + ht + "\"> MY HEADING</font></td>",
        spaces(2) + "</tr>",
        spaces(2) + "<tr>",
        spaces(8) + "<td>",
        spaces(9) + "<div align=\"center\">" + main_table + "</div>",
        spaces(7) + "</td>",
        spaces(2) + "</tr>",
        spaces(2) + "<tr>",
        spaces(5) + "<td background=\"" + dot + "\" width=\"2\"><img src=\"" + sp + "\" height=\"2\" width=\"2\"></td>",
        spaces(2) + "</tr>",
        "</table>",
    };
}

// Split at CR LF after joining the main table into its line, so a main table of several lines
// still compares as line 10.
std::vector<std::string> lines_with_main_table(const std::string& html, const std::string& main_table) {
    std::string joined = html;
    const std::size_t at = joined.find(main_table);
    // Without the main table in it the html is split as it is, so the comparison fails and prints
    // the real lines, where replacing at npos would throw.
    if (at == std::string::npos) return crlf_lines(html);
    // MAIN is the same word the test hands to dotted_lines as its main table.
    joined.replace(at, main_table.size(), "MAIN");
    return crlf_lines(joined);
}

TEST(dotted_heading_markup, sixteen_lines_with_the_dot_and_spacer_addresses_and_no_comments) {
    // Each case pairs three settings with what they must become in the markup: the address of the
    // dot image and the two heading colours after escaping.
    struct {
        const char* name;
        const char* dot_colour;
        const char* heading_bg;
        const char* heading_text;
        const char* dot_file;
        const char* hb;
        const char* ht;
    } const cases[] = {
        {"defaults", "", "", "", "./dot_.bmp", "", ""},
        {"colours", "#FF0000", "#000080", "#FFFFFF", "./dot_FF0000.bmp", "#000080", "#FFFFFF"},
        {"a quote stays inside", "#808080", "a\"b", "", "./dot_808080.bmp", "a&quot;b", ""},
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.txtdoth_dc = c.dot_colour;
        s.txtdoth_hbc = c.heading_bg;
        s.txtdoth_htc = c.heading_text;
        // The image folder is also the document's folder, so both images are addressed with "./".
        s.txtdoth_imgdir = "/site/";
        // The main table is made from a copy, so nothing that call does to its settings can reach
        // the ones the heading is made from.
        table_wizard_settings same = s;
        const std::string main_table = calculate_main_table_html(same).html;
        const std::string html = calculate_dotted_heading_html(s, "/site/p.html").html;
        EXPECT_EQ(lines_with_main_table(html, main_table), dotted_lines(c.dot_file, "./hvnodot.gif", c.hb, c.ht, "MAIN"))
            << c.name;
        EXPECT_EQ(html.find("<!--"), std::string::npos) << c.name;
        // CR LF and the closing tag are 10 characters, so this also shows that nothing follows the
        // tag.
        EXPECT_EQ(html.substr(html.size() - 10), "\r\n</table>") << c.name;
    }
}

TEST(dotted_heading_markup, images_are_addressed_from_the_document) {
    table_wizard_settings s;
    // No slash at the end this time; the addresses below must still have one between folder and
    // file name.
    s.txtdoth_imgdir = "/site/img";
    // A document name without a folder gives nothing to be relative to, so the image gets its full
    // file address. The saved document in /site reaches the same image as ./img/dot_.bmp.
    const std::vector<std::string> untitled = crlf_lines(calculate_dotted_heading_html(s, "Untitiled-2.html").html);
    EXPECT_EQ(untitled[2], spaces(6) + "<td rowspan=\"4\" background=\"file:///site/img/dot_.bmp\" width=\"2\"></td>");
    const std::vector<std::string> saved = crlf_lines(calculate_dotted_heading_html(s, "/site/p.html").html);
    EXPECT_EQ(saved[2], spaces(6) + "<td rowspan=\"4\" background=\"./img/dot_.bmp\" width=\"2\"></td>");
}

TEST(dotted_heading_markup, a_main_table_too_large_is_refused_whole) {
    table_wizard_settings s;
    // 30,000 by 30,000 is 900,000,000 cells. The refusal has to pass from the main table to the
    // whole heading table.
    s.Text1[rows_field] = "30000";
    s.Text1[columns_field] = "30000";
    EXPECT_TRUE(calculate_dotted_heading_html(s, "/site/p.html").refused);
}

TEST(dotted_heading_names, the_dot_image_drops_every_hash) {
    // In a web address a hash starts the fragment, so a file name that kept it would be cut off
    // there. The rest of the text is not checked as a colour: "red" stays, and an empty one still
    // gives a usable name.
    EXPECT_EQ(dot_image_name("#808080"), "dot_808080.bmp");
    EXPECT_EQ(dot_image_name(""), "dot_.bmp");
    EXPECT_EQ(dot_image_name("red"), "dot_red.bmp");
}

}  // namespace
}  // namespace dravik

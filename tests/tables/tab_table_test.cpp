// The markup of the tab table: the tab row's layout and text by alignment, the corner size, and
// the image addresses.
#include "tables/tab_table.h"

#include <gtest/gtest.h>

#include "tables/main_table_markup.h"
#include "table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;

// The cast turns a negative count into a huge length, so n must be zero or more; the calls here
// pass small constants.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The size is written on both the cell and its image. s goes in as it stands, so an empty or
// non-numeric size can be expected as well.
std::string image_cell(const std::string& s, const std::string& address) {
    return "<td width=\"" + s + "\" height=\"" + s + "\"><img width=\"" + s + "\" height=\"" + s + "\" src=\"" +
           address + "\"></td>";
}

// The 18 lines around the main table with lines 5, 6 and 7 given.
std::vector<std::string> tab_lines(const std::string& b, const std::string& line5, const std::string& line6,
                                   const std::string& line7, const std::string& main_table) {
    std::vector<std::string> lines{
        "<table cellspacing=\"0\" bgcolor=\"" + b + "\" cellpadding=\"1\" border=\"0\">",
        blanks(2) + "<tr>",
        blanks(6) + "<td>",
        blanks(9) + "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"100%\">",
        blanks(13) + line5,
        line6,
        line7,
        blanks(10) + "</table>",
        blanks(5) + "</td>",
        blanks(1) + "</tr>",
        blanks(1) + "<tr>",
        blanks(6) + "<td>",
        "<!-- START OF MAIN TABLE !--><div align=\"center\">",
    };
    for (const std::string& line : crlf_lines(main_table)) lines.push_back(line);
    // The list needs a single element type, so the two plain literals are made std::string to
    // match the joined ones.
    for (const std::string& line : {std::string("</div><!-- END OF MAIN TABLE !-->"), blanks(5) + "</td>",
                                    blanks(1) + "</tr>", std::string("</table>")})
        lines.push_back(line);
    return lines;
}

// The two forms differ only in where the double blank stands: before TOP ROW in the first, after
// it in the second. The comparison is exact, so the blanks matter.
const std::string first_form = "<!-- START OF TOP ROW CONTENTS !-->  TOP ROW <!-- END OF TOP ROW CONTENTS !-->";
const std::string second_form = "<!-- START OF TOP ROW CONTENTS !--> TOP ROW  <!-- END OF TOP ROW CONTENTS !-->";

// Alignments 0 and 2 put one image in front of the coloured cell, 1 and 3 put it behind, and 4 and
// 5 put one at each end, with _l and _r added to the names. The first text form belongs to 2 and 4
// only, so it cannot be worked out from where the images are.
TEST(tab_table_markup, each_alignment_puts_its_images_at_its_ends_with_its_text_form) {
    const std::string t = "#336699", b = "#FFFFFF";
    const std::string one = "./tabtable_336699_FFFFFF.jpg", left = "./tabtable_336699_FFFFFF_l.jpg",
                      right = "./tabtable_336699_FFFFFF_r.jpg";
    const std::string coloured = "<tr><td bgcolor=\"" + t + "\"><div align=\"center\">";
    const std::string image_then_cell = "<tr>" + image_cell("20", one) + "<td bgcolor=\"" + t + "\"><div align=\"center\">";
    struct {
        int alignment;
        std::string line5, line6, line7;
    } const cases[] = {
        {0, image_then_cell, second_form, "</div></td></tr>"},
        {1, coloured, second_form, "</div></td>" + image_cell("20", one) + "</tr>"},
        {2, image_then_cell, first_form, "</div></td></tr>"},
        {3, coloured, second_form, "</div></td>" + image_cell("20", one) + "</tr>"},
        {4, "<tr>" + image_cell("20", left) + "<td bgcolor=\"" + t + "\"><div align=\"center\">", first_form,
         "</div></td>" + image_cell("20", right) + "</tr>"},
        {5, "<tr>" + image_cell("20", left) + "<td bgcolor=\"" + t + "\"><div align=\"center\">", second_form,
         "</div></td>" + image_cell("20", right) + "</tr>"},
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.optttabalign = c.alignment;
        s.txtttabtoprowc = t;
        s.txttablebc = b;
        s.txtttabimgdir = "/site/";
        // calculate_main_table_html takes its settings by non-const reference, so it works on a
        // copy and the tab table still starts from the settings as they were set above.
        table_wizard_settings same = s;
        const std::string main_table = calculate_main_table_html(same).html;
        const table_markup made = calculate_tab_table_html(s, "/site/p.html");
        EXPECT_EQ(crlf_lines(made.html), tab_lines(b, c.line5, c.line6, c.line7, main_table)) << c.alignment;
        // The ten characters are CR LF and "</table>", so the closing tag must stand on a line of
        // its own with nothing after it.
        EXPECT_EQ(made.html.substr(made.html.size() - 10), "\r\n</table>") << "no line end after the last line";
    }
}

// Nothing but the image folder is set, so this pins what the opening settings lead to: empty
// bgcolors, size 20 and the image behind the cell. Two empty colours leave both underscores in the
// name, "tabtable__.jpg".
TEST(tab_table_markup, the_defaults_give_empty_colours_and_one_image_at_the_right_end) {
    table_wizard_settings s;
    s.txtttabimgdir = "/site";
    const std::vector<std::string> lines = crlf_lines(calculate_tab_table_html(s, "/site/p.html").html);
    // Checked with ASSERT because the lines below are read by index, which needs them to exist.
    // The 17 are the thirteen lines before the main table and the four after it.
    ASSERT_EQ(lines.size(), 17u + crlf_lines(calculate_main_table_html(s).html).size());
    EXPECT_EQ(lines[0], "<table cellspacing=\"0\" bgcolor=\"\" cellpadding=\"1\" border=\"0\">");
    EXPECT_EQ(lines[4], blanks(13) + "<tr><td bgcolor=\"\"><div align=\"center\">");
    EXPECT_EQ(lines[5], second_form);
    EXPECT_EQ(lines[6], "</div></td>" + image_cell("20", "./tabtable__.jpg") + "</tr>");
}

// This list has its own entries: "Minimum - 20" gives "20", while "Small - 15", which the rounded
// corners turn into 15, is passed through whole here.
TEST(tab_table_markup, the_corner_size_comes_from_the_combos_exact_text) {
    struct {
        const char* combo;
        const char* size;
    } const cases[] = {{"Big - 35", "35"}, {"Minimum - 20", "20"}, {"25", "25"}, {"<Value>", "<Value>"},
                       {"Small - 15", "Small - 15"}, {"", ""}};
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.cmbttabcornsize = c.combo;
        s.optttabalign = 4;
        s.txtttabimgdir = "/site/";
        const std::vector<std::string> lines = crlf_lines(calculate_tab_table_html(s, "/site/p.html").html);
        EXPECT_EQ(lines[4], blanks(13) + "<tr>" + image_cell(c.size, "./tabtable___l.jpg") +
                                "<td bgcolor=\"\"><div align=\"center\">")
            << c.combo;
        EXPECT_EQ(lines[6], "</div></td>" + image_cell(c.size, "./tabtable___r.jpg") + "</tr>") << c.combo;
    }
}

// The same typed colour is escaped in two ways. In the bgcolor attribute the quote becomes &quot;,
// while in the image address the quote, the blank and the equals sign become %22, %20 and %3D.
TEST(tab_table_markup, colours_go_in_as_typed_and_a_quote_stays_inside_its_value) {
    table_wizard_settings s;
    s.txtttabtoprowc = "red";
    s.txttablebc = "x\" onload=\"y";
    s.txtttabimgdir = "/site/";
    const std::vector<std::string> lines = crlf_lines(calculate_tab_table_html(s, "/site/p.html").html);
    EXPECT_EQ(lines[0], "<table cellspacing=\"0\" bgcolor=\"x&quot; onload=&quot;y\" cellpadding=\"1\" border=\"0\">");
    EXPECT_EQ(lines[4], blanks(13) + "<tr><td bgcolor=\"red\"><div align=\"center\">");
    EXPECT_NE(lines[6].find("src=\"./tabtable_red_x%22%20onload%3D%22y.jpg\""), std::string::npos) << lines[6];
}

TEST(tab_table_markup, images_are_addressed_from_the_document) {
    struct {
        const char* name;
        const char* folder;
        const char* document;
        const char* address;
    } const cases[] = {
        {"same folder", "/site", "/site/p.html", "./tabtable__.jpg"},
        {"folder below", "/site/img/", "/site/p.html", "./img/tabtable__.jpg"},
        {"untitled document", "/site/img/", "Untitiled-1.html", "file:///site/img/tabtable__.jpg"},
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.txtttabimgdir = c.folder;
        const std::vector<std::string> lines = crlf_lines(calculate_tab_table_html(s, c.document).html);
        EXPECT_EQ(lines[6], "</div></td>" + image_cell("20", c.address) + "</tr>") << c.name;
    }
}

// The tab table must hand on the main table's refusal of 30,000 by 30,000 cells.
TEST(tab_table_markup, a_main_table_too_large_is_refused_whole) {
    table_wizard_settings s;
    s.Text1[rows_field] = "30000";
    s.Text1[columns_field] = "30000";
    EXPECT_TRUE(calculate_tab_table_html(s, "/site/p.html").refused);
}

// Hashes go wherever they stand, so "##a#" becomes "a". The underscore between the colours stays
// even when both are empty.
TEST(tab_table_names, the_stem_drops_every_hash_of_both_colours) {
    EXPECT_EQ(tab_table_name_stem("#FF0000", "#FFFFFF"), "tabtable_FF0000_FFFFFF");
    EXPECT_EQ(tab_table_name_stem("", ""), "tabtable__");
    EXPECT_EQ(tab_table_name_stem("##a#", "red"), "tabtable_a_red");
}

}  // namespace
}  // namespace dravik

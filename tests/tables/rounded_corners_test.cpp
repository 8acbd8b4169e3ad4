// The markup of the rounded-corner frames: the wizard's style around the main table, and the
// auto-format dialog's fixed frame.
#include "tables/rounded_corners.h"

#include <gtest/gtest.h>

#include "tables/main_table_markup.h"
#include "table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;

// The 22 lines with S, T and the four addresses put in.
std::vector<std::string> framed_lines(const std::string& s, const std::string& t, const std::string& tl,
                                      const std::string& tr, const std::string& bl, const std::string& br,
                                      const std::string& main_table) {
    // Shared by the four corner cells, their images and the two side cells. For s = "35" it reads
    // width="35" height="35".
    const std::string sq = "width=\"" + s + "\" height=\"" + s + "\"";
    // Eleven lines come before the main table: the top row with its two corners, then the left
    // side cell and the opening of the middle cell. The last of them ends in the div that the
    // first line after the main table closes.
    std::vector<std::string> lines{
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        "<tr><td " + sq + ">",
        "<img src=\"" + tl + "\" " + sq + " border=\"0\"></td>",
        "<td bgcolor=\"" + t + "\" width=\"200\" height=\"" + s + "\">",
        "</td>",
        "<td " + sq + ">",
        "<img src=\"" + tr + "\" " + sq + " border=\"0\"></td>",
        "</tr>",
        "<tr><td bgcolor=\"" + t + "\" " + sq + ">",
        "</td>",
        "<td bgcolor=\"" + t + "\" width=\"200\" align=\"center\" valign=\"middle\"><!-- START OF MAIN TABLE !--><div align=\"center\">",
    };
    // The main table is cut at CR LF like the markup under test, so its lines compare one by one
    // and a mismatch shows up at its own line.
    for (const std::string& line : crlf_lines(main_table)) lines.push_back(line);
    // The plain literals are wrapped in std::string because a braced list in a range-for needs one
    // element type, and the other entries are std::string already.
    for (const std::string& line : {
             "</div><!-- END OF MAIN TABLE !--><td bgcolor=\"" + t + "\" " + sq + ">",
             std::string("</td>"),
             std::string("</tr>"),
             "<tr><td " + sq + ">",
             "<img src=\"" + bl + "\" " + sq + " border=\"0\"></td>",
             "<td bgcolor=\"" + t + "\" width=\"200\" height=\"" + s + "\">",
             std::string("</td>"),
             "<td " + sq + ">",
             "<img src=\"" + br + "\" " + sq + " border=\"0\"></td>",
             std::string("</tr></table>"),
         })
        lines.push_back(line);
    return lines;
}

// Only the exact list entries are turned into a number, as "Big - 35" gives "35". Other text goes
// in unchanged, so "big - 35" with a small b lands whole in the width and height, and an empty
// combo gives empty attributes.
TEST(rounded_corners_markup, the_corner_size_comes_from_the_combos_exact_text) {
    struct {
        const char* combo;
        const char* size;
    } const cases[] = {{"Big - 35", "35"}, {"Small - 15", "15"}, {"25", "25"}, {"<Value>", "<Value>"},
                       {"big - 35", "big - 35"}, {"", ""}};
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.cmbtrocosize = c.combo;
        s.txttbackcolor = "#FF0000";
        s.txtroundbodir = "/site/";
        const table_markup made = calculate_rounded_corners_html(s, "/site/p.html");
        // The expected main table comes from untouched settings, which also shows that the corner
        // size, table colour and image folder set above do not reach the table inside the frame.
        table_wizard_settings plain;
        const std::string main_table = calculate_main_table_html(plain).html;
        EXPECT_EQ(crlf_lines(made.html), framed_lines(c.size, "#FF0000", "./topleft.jpg", "./topright.jpg",
                                                      "./botleft.jpg", "./botright.jpg", main_table))
            << c.combo;
        // "</tr></table>" is 13 characters long, 5 and 8, so a CR LF after it would shift the
        // compared tail and fail.
        EXPECT_EQ(made.html.substr(made.html.size() - 13), "</tr></table>") << "no line end after the last line";
    }
}

// The five are the top, left, middle, right and bottom cells of the frame. The corner cells have
// no bgcolor, and the count also requires that the default main table adds no empty one.
TEST(rounded_corners_markup, an_empty_table_colour_gives_five_empty_bgcolors) {
    table_wizard_settings s;
    s.txtroundbodir = "/site/";
    const std::string html = calculate_rounded_corners_html(s, "/site/p.html").html;
    std::size_t count = 0;
    // The search goes on one character past the last hit, otherwise it would find the same place
    // for ever.
    for (std::size_t at = html.find("bgcolor=\"\""); at != std::string::npos; at = html.find("bgcolor=\"\"", at + 1))
        ++count;
    EXPECT_EQ(count, 5u);
}

// A quote typed into the colour or the size has to come out as &quot;, so that it cannot end the
// attribute and start a new one such as onload. The last two checks show that the typed text is
// kept, not dropped.
TEST(rounded_corners_markup, a_quote_in_a_field_stays_inside_its_value) {
    table_wizard_settings s;
    s.txttbackcolor = "red\" onload=\"x";
    s.cmbtrocosize = "3\"5";
    s.txtroundbodir = "/site/";
    const std::string html = calculate_rounded_corners_html(s, "/site/p.html").html;
    EXPECT_EQ(html.find("onload=\""), std::string::npos);
    EXPECT_NE(html.find("bgcolor=\"red&quot; onload=&quot;x\""), std::string::npos);
    EXPECT_NE(html.find("width=\"3&quot;5\""), std::string::npos);
}

// The image folder may be typed with or without its closing slash. A document with a path gets
// addresses relative to its own folder, while the untitled one has no folder to start from and
// gets whole file addresses.
TEST(rounded_corners_markup, images_are_addressed_from_the_document) {
    struct {
        const char* name;
        const char* folder;
        const char* document;
        const char* base;
    } const cases[] = {
        {"same folder", "/site", "/site/p.html", "./"},
        {"folder below", "/site/img/", "/site/p.html", "./img/"},
        {"untitled document", "/site/img/", "Untitiled-1.html", "file:///site/img/"},
    };
    // The size is 35 because these cases leave the corner combo as the settings open.
    const auto image = [](const std::string& address) {
        return "<img src=\"" + address + "\" width=\"35\" height=\"35\" border=\"0\"></td>";
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.txtroundbodir = c.folder;
        const std::vector<std::string> lines = crlf_lines(calculate_rounded_corners_html(s, c.document).html);
        // The top images have fixed places counted from the front, at 2 and 6. The main table's
        // length lies between them and the bottom images, so those are counted from the end, at 6
        // and 2 lines before it.
        EXPECT_EQ(lines[2], image(std::string(c.base) + "topleft.jpg")) << c.name;
        EXPECT_EQ(lines[6], image(std::string(c.base) + "topright.jpg")) << c.name;
        EXPECT_EQ(lines[lines.size() - 6], image(std::string(c.base) + "botleft.jpg")) << c.name;
        EXPECT_EQ(lines[lines.size() - 2], image(std::string(c.base) + "botright.jpg")) << c.name;
    }
}

// Each count fits the range up to 32767 by itself, but together they ask for 900,000,000 cells.
// The refusal of the main table has to be passed on by the frame around it.
TEST(rounded_corners_markup, a_main_table_too_large_is_refused_whole) {
    table_wizard_settings s;
    s.Text1[rows_field] = "30000";
    s.Text1[columns_field] = "30000";
    const table_markup made = calculate_rounded_corners_html(s, "/site/p.html");
    EXPECT_TRUE(made.refused);
}

// Unlike the wizard's frame, this one takes only a colour. The corners are fixed at 35, the image
// names carry no folder, and clear.gif fills the cells that the other frame leaves empty. The two
// adjacent literals around "YOU WANT" join into one line, which makes twenty.
TEST(autoformat_markup, twenty_lines_with_bare_image_names_and_spacers) {
    const std::vector<std::string> expected{
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        "<tr><td width=\"35\" height=\"35\">",
        "<img src=\"topleft.jpg\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "<td bgcolor=\"#123456\" width=\"200\" height=\"35\">",
        "<img src=\"clear.gif\" width=\"200\" height=\"35\" border=\"0\"></td>",
        "<td width=\"35\" height=\"35\">",
        "<img src=\"topright.jpg\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "</tr>",
        "<tr><td bgcolor=\"#123456\" width=\"35\" height=\"35\">",
        "<img src=\"clear.gif\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "<td bgcolor=\"#123456\" width=\"200\" align=\"center\" valign=\"middle\">MAIN TEXT IS HERE PUT WHATEVER YOU "
        "WANT!!!!<td bgcolor=\"#123456\" width=\"35\" height=\"35\">",
        "<img src=\"clear.gif\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "</tr>",
        "<tr><td width=\"35\" height=\"35\">",
        "<img src=\"botleft.jpg\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "<td bgcolor=\"#123456\" width=\"200\" height=\"35\">",
        "<img src=\"clear.gif\" width=\"200\" height=\"35\" border=\"0\"></td>",
        "<td width=\"35\" height=\"35\">",
        "<img src=\"botright.jpg\" width=\"35\" height=\"35\" border=\"0\"></td>",
        "</tr></table>",
    };
    const std::string html = rounded_gethtml("#123456");
    EXPECT_EQ(crlf_lines(html), expected);
    // The last character must close the final tag, so no line end follows it.
    EXPECT_EQ(html.back(), '>');
}

}  // namespace
}  // namespace dravik

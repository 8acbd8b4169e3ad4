// The gradient heading's markup, file name and heading size.
#include "tables/gradient_heading.h"

#include <gtest/gtest.h>

#include "tables/main_table_markup.h"
#include "table_fixtures.h"

namespace dravik {
namespace {

// These two pieces frame the main table in full, spaces and "!-->" endings included. The heading
// test compares the whole markup, so a single character changed in either one fails both of its
// cases.
const std::string body_start = "<tr width=\"100%\"><td width=\"100%\"><!-- START OF MAIN TABLE !--><div align=\"center\">";
const std::string body_end = "</div><!-- END OF MAIN TABLE !--></td></tr>";

// The heading text lands in a different place for each direction: horizontal "2" becomes the
// table's width above a cell fixed at 12 high, while vertical "30" becomes the cell's height and
// the table gets no width. The page and the image folder share /tmp, which makes the address
// relative, and each # of the file name is written %23 because a bare # would start a fragment.
TEST(gradient_heading_markup, two_lines_with_the_heading_part_of_the_direction) {
    struct {
        const char* name;
        bool vertical;
        const char* heading;
        std::string head;
    } const cases[] = {
        {"horizontal", false, "2",
         "<table width=\"2\"  cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\"><td height=\"12\" "
         "background=\"./g/grd_%23000000%23FF0000_h75.jpg\"></td></tr>"},
        {"vertical", true, "30",
         "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\"><td height=\"30\"  "
         "background=\"./g/grd_%23000000%23FF0000_h75.jpg\"></td></tr>"},
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.optgrad_vertical = c.vertical;
        s.txtgrad_headh = c.heading;
        // The main table is calculated from a copy, so s reaches the heading call exactly as the
        // case set it.
        table_wizard_settings same = s;
        const std::string main_table = calculate_main_table_html(same).html;
        const std::string html = calculate_gradient_heading_html(s, "/tmp/g/grd_#000000#FF0000_h75.jpg", "/tmp/p.html").html;
        EXPECT_EQ(html, c.head + body_start + main_table + body_end + "\r\n</table>") << c.name;
    }
}

TEST(gradient_heading_markup, an_untitled_document_gets_the_full_address_and_a_quote_stays_inside) {
    table_wizard_settings s;
    s.txtgrad_headh = "3\"0";
    const std::string html = calculate_gradient_heading_html(s, "/tmp/g/grd__h75.jpg", "Untitiled-1.html").html;
    EXPECT_EQ(html.rfind("<table width=\"3&quot;0\"  cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\">"
                         "<td height=\"12\" background=\"file:///tmp/g/grd__h75.jpg\"></td></tr>",
                         0),
              0u)
        << html;
}

// Both colour texts are joined without a separator, then _h with the table width or _v with the
// heading. Width 75 and heading 20 give _h75 or _v20 depending on direction alone. Nothing is
// checked here: empty colours leave "grd_" followed directly by "_habc".
TEST(gradient_heading_names, colour_texts_as_typed_then_the_width_or_the_heading) {
    struct {
        const char* name;
        const char* from;
        const char* to;
        bool vertical;
        const char* width;
        const char* heading;
        const char* file;
    } const cases[] = {
        {"horizontal takes the table width", "#FF0000", "#0000FF", false, "75", "20", "grd_#FF0000#0000FF_h75.jpg"},
        {"vertical takes the heading", "#FF0000", "#0000FF", true, "75", "20", "grd_#FF0000#0000FF_v20.jpg"},
        {"width text as typed", "", "", false, "abc", "300", "grd__habc.jpg"},
    };
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.txtgrad_fc = c.from;
        s.txtgrad_tc = c.to;
        s.optgrad_vertical = c.vertical;
        s.Text1[width_field] = c.width;
        s.txtgrad_headh = c.heading;
        EXPECT_EQ(gradient_image_name(s), c.file) << c.name;
    }
}

// Digits alone are accepted, so a sign, a leading space or a fraction gives no size even where the
// number itself would fit. 32767 and 32768 sit on either side of the upper limit, and 99999999999
// is too big for a 32-bit int.
TEST(gradient_heading_size, whole_numbers_from_1_to_32767_only) {
    struct {
        const char* text;
        std::optional<int> size;
    } const cases[] = {{"1", 1},          {"20", 20},          {"32767", 32767}, {"0", std::nullopt},
                       {"", std::nullopt}, {"-5", std::nullopt}, {"abc", std::nullopt}, {"32768", std::nullopt},
                       {"99999999999", std::nullopt}, {"2.5", std::nullopt}, {" 2", std::nullopt}, {"+2", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(gradient_heading_size(c.text), c.size) << c.text;
}

}  // namespace
}  // namespace dravik

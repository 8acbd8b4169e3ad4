/*
 * Checks how line fields turn into HTML. A dotted line becomes a one-cell table with the image as
 * its background, and a solid line becomes one img with both sizes. The image name is the colour
 * text put between a style prefix and .bmp. Refusing a colour and building the folder address are
 * separate calls, so the markup itself carries a bare file name.
 */
#include "builders/line_markup.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(line_markup, writes_both_styles_with_the_image_named_after_the_colour) {
    struct line_case {
        const char* name;
        line_fields fields;
        const char* expected;
    };
    // A dotted line writes one size, chosen by its alignment: the second case gives width 100 and
    // height 40, and just the 40 appears.
    const line_case cases[] = {
        {"dotted_defaults", {},
         "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\r\n  <tr><td background=\"dot_%23404040.bmp\" "
         "width=\"100\"><img src=\"hvnodot.gif\" height=\"2\" width=\"2\"></td>\r\n  </tr>\r\n</table>"},
        {"vertical_dotted_takes_the_height",
         {line_style::dotted, line_alignment::vertical, "100", "40", "#404040"},
         "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\r\n  <tr><td background=\"dot_%23404040.bmp\" "
         "height=\"40\"><img src=\"hvnodot.gif\" height=\"2\" width=\"2\"></td>\r\n  </tr>\r\n</table>"},
        {"solid_has_both_sizes", {line_style::solid, line_alignment::horizontal, "100", "100", "FF0000"},
         "<img src=\"sngdot_FF0000.bmp\" width=\"100\" height=\"100\" border=\"0\">"},
        {"solid_vertical_too", {line_style::solid, line_alignment::vertical, "3", "50", "red"},
         "<img src=\"sngdot_red.bmp\" width=\"3\" height=\"50\" border=\"0\">"},
        {"sizes_as_typed", {line_style::solid, line_alignment::horizontal, "100%", "a\"b", "FF0000"},
         "<img src=\"sngdot_FF0000.bmp\" width=\"100%\" height=\"a&quot;b\" border=\"0\">"},
    };
    for (const line_case& c : cases) EXPECT_EQ(calculate_line_html(c.fields), c.expected) << c.name;
}

TEST(line_markup, the_file_name_keeps_the_colour_text_unchanged) {
    // The # stays raw in the name and becomes %23 in the markup, where a bare # would start a URL
    // fragment.
    EXPECT_EQ(line_image_name(line_style::dotted, "#404040"), "dot_#404040.bmp");
    EXPECT_EQ(line_image_name(line_style::solid, "red"), "sngdot_red.bmp");
}

TEST(line_markup, a_colour_that_cannot_name_a_file_is_refused) {
    EXPECT_FALSE(refuse_line_colour("#404040"));
    EXPECT_FALSE(refuse_line_colour("dark red"));
    EXPECT_TRUE(refuse_line_colour("../x"));
    // The length 3 is needed: built from the plain literal, the view would stop at the NUL and
    // hold just "a".
    EXPECT_TRUE(refuse_line_colour(std::string_view("a\0b", 3)));
}

TEST(line_markup, the_folder_address_follows_the_chosen_base) {
    EXPECT_EQ(line_image_folder_url("Site root", "/s/", "/s/p.html", "/s/img/"), "./img/");
    EXPECT_EQ(line_image_folder_url("Site root", "", "/s/p.html", "/s/img/"), "///s/img/");
    EXPECT_EQ(line_image_folder_url("Document", "", "/s/sub/p.html", "/s/img/"), "../img/");
    EXPECT_EQ(line_image_folder_url("As is", "/s/", "/s/p.html", "/s/img/"), "///s/img/");
    // An unknown base gives no address at all instead of falling back to one of the others.
    EXPECT_EQ(line_image_folder_url("Elsewhere", "/s/", "/s/p.html", "/s/img/"), std::nullopt);
}

}  // namespace
}  // namespace dravik

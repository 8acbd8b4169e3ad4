/*
 * Checks how a style's name chooses what is written. Styles that need no pictures give their
 * markup through style_markup, while the four picture styles give none there and name the settings
 * field that holds their image folder. The other tests follow the markup on its way out, with
 * cells filled differently for the page and for the preview, and pin the scratch file names and
 * image addresses.
 */
#include "tables/table_styles.h"

#include <gtest/gtest.h>

#include "tables/main_table_markup.h"

namespace dravik {
namespace {

TEST(table_styles, every_style_without_images_writes_markup_and_the_image_styles_name_their_folder) {
    for (const char* style : table_style_names) {
        table_wizard_settings s;
        const bool image_style = image_folder_field(s, style) != nullptr;
        // Exactly one of the two must hold for each style: it has markup, or it has an image
        // folder. A style with both or neither fails here under its own name.
        EXPECT_NE(style_markup(style, s).has_value(), image_style) << style;
    }
    table_wizard_settings s;
    EXPECT_EQ(image_folder_field(s, "Rounded Corners"), &s.txtroundbodir);
    EXPECT_EQ(image_folder_field(s, "Tab Table"), &s.txtttabimgdir);
    EXPECT_EQ(image_folder_field(s, "Gradient Heading Table"), &s.txtgrad_imgdir);
    EXPECT_EQ(image_folder_field(s, "Dotted Table with Heading"), &s.txtdoth_imgdir);
    EXPECT_FALSE(style_markup("none", s).has_value()) << "styles are told by their exact text";
}

// The left form is what the settings open with, and clearing optartleft gives the right one.
// Besides differing, each is told by a corner cell that carries the chosen colour.
TEST(table_styles, borderless_inserts_the_main_table_and_artistic_follows_its_alignment) {
    table_wizard_settings s;
    const std::string main = calculate_main_table_html(s).html;
    EXPECT_EQ(style_markup("Borderless - Colored Top Row", s)->html, main);
    s.txtart_fc = "#111111";
    const std::string left = style_markup("Artistic Table", s)->html;
    s.optartleft = false;
    const std::string right = style_markup("Artistic Table", s)->html;
    EXPECT_NE(left, right);
    EXPECT_NE(left.find(R"(<td width="10%" height="10%" bgcolor="#111111" align="left">)"), std::string::npos);
    EXPECT_NE(right.find(R"(<td width="10%" bgcolor="#111111">)"), std::string::npos);
}

TEST(table_styles, the_page_gets_empty_cells_and_the_preview_test_words) {
    const std::string grid = "<td>replace_me</td><td>&nbsp;</td>";
    // Only the exact style "Artistic Table" has replace_me turned into a blank cell. The preview
    // changes both: replace_me becomes a blank and the original blank becomes "test", so the new
    // blanks must not be replaced in turn.
    EXPECT_EQ(markup_to_insert("Artistic Table", grid), "<td>&nbsp;</td><td>&nbsp;</td>");
    EXPECT_EQ(markup_to_insert("Artistic Table II", grid), grid) << "only the artistic grid has placeholders";
    EXPECT_EQ(markup_to_preview(grid), "<td>&nbsp;</td><td>test</td>");
}

TEST(table_styles, scratch_files_live_in_the_program_folders_table_designer) {
    // The program folder may come with or without its closing slash, and both give the same path.
    EXPECT_EQ(table_scratch_folder("/opt/dravik/"), "/opt/dravik/tabledesigner/temp/");
    EXPECT_EQ(table_scratch_folder("/opt/dravik"), "/opt/dravik/tabledesigner/temp/");
    EXPECT_EQ(preview_page_name("/s/", 7), "/s/tempo7.html");
}

TEST(table_styles, image_addresses_are_relative_to_a_saved_page_and_whole_for_an_untitled_one) {
    // The blank and the hash are percent-encoded as %20 and %23; a bare hash would start a
    // fragment and cut the file name short.
    EXPECT_EQ(table_image_url("/site/p.html", "/site/img/a b#1.gif"), "./img/a%20b%231.gif");
    EXPECT_EQ(table_image_url("Untitiled-1.html", "/site/img/a.gif"), "file:///site/img/a.gif");
}

}  // namespace
}  // namespace dravik

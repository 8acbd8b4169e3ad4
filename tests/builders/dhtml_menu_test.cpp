// The mouse-over menu's markup: both orientations to the byte, and values that would break the
// markup or its mouse handlers.
#include "builders/dhtml_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravik {
namespace {

// In order: the cell's normal background, its background under the mouse, and the text colour.
const dhtml_menu_colours plain{"#FFFFFF", "#CCCCCC", "#000000"};
// The cell expected for the item Home in these colours. The first colour appears twice, as the
// background and as the value the mouse-out handler restores, so both must come from the same
// field.
const std::string home_cell =
    "<td align=\"center\" bgColor=\"#FFFFFF\" onMouseOver=\"javascript:this.bgColor='#CCCCCC'\" "
    "onMouseOut=\"javascript:this.bgColor='#FFFFFF'\"><a href=\"index.html\"><font color=\"#000000\">Home</font></a></td>";

TEST(dhtml_menu, a_vertical_menu_gives_each_cell_a_row_after_nine_blanks) {
    const std::vector<dhtml_menu_item> items{{"Home", "index.html"}};
    // The blanks and the cell follow the row's opening tag on the same line, and there is no
    // centring div around the table.
    EXPECT_EQ(calculate_dhtmlmenu_html(items, false, plain),
              "  <table>\r\n     <tr>         " + home_cell + "\r\n     </tr>\r\n   </table>");
}

TEST(dhtml_menu, a_horizontal_menu_is_one_centred_row_of_cells_after_ten_blanks) {
    // The same item twice is enough to show that both cells share one row, each starting on its
    // own line.
    const std::vector<dhtml_menu_item> items{{"Home", "index.html"}, {"Home", "index.html"}};
    EXPECT_EQ(calculate_dhtmlmenu_html(items, true, plain),
              "<div align=\"center\">\r\n  <table>\r\n      <tr>\r\n          " + home_cell + "\r\n          " + home_cell +
                  "\r\n     </tr>\r\n   </table></div>");
}

// The horizontal menu writes its single row even without cells. In the vertical one each item
// brings its own row, so no items means no row at all.
TEST(dhtml_menu, an_empty_menu_keeps_its_frame_in_either_orientation) {
    EXPECT_EQ(calculate_dhtmlmenu_html({}, true, plain),
              "<div align=\"center\">\r\n  <table>\r\n      <tr>\r\n     </tr>\r\n   </table></div>");
    EXPECT_EQ(calculate_dhtmlmenu_html({}, false, plain), "  <table>\r\n   </table>");
    // Colours left unset must not keep the table from being written.
    EXPECT_NE(calculate_dhtmlmenu_html({}, false, {}).find("<table>"), std::string::npos);
}

TEST(dhtml_menu, the_list_entry_shows_text_and_address_which_stay_apart_whatever_they_hold) {
    EXPECT_EQ(dhtml_menu_entry({"Home", "index.html"}), "Home(index.html)");
    // The label alone could not be split back into text and address once the text holds
    // parentheses, so the markup is made from the item's own two fields, as the address with
    // "go(1)" shows.
    EXPECT_EQ(dhtml_menu_entry({"Home (main)", "index.html"}), "Home (main)(index.html)");
    const std::vector<dhtml_menu_item> items{{"Go", "javascript:go(1)"}};
    EXPECT_NE(calculate_dhtmlmenu_html(items, false, plain).find("<a href=\"javascript:go(1)\"><font color=\"#000000\">Go</font>"),
              std::string::npos);
}

TEST(dhtml_menu, typed_values_cannot_end_an_attribute_or_a_script_string_and_texts_are_element_content) {
    const std::vector<dhtml_menu_item> items{{"<b>Bold</b> & \"quoted\" &amp;", "a.html?x=\"1\""}};
    // The hover colour goes through two layers. For the script string, the quote and the backslash
    // each get a backslash, so "it's\" becomes "it\'s\\"; for the attribute around it, double
    // quotes become references, as the first colour shows. Doing only one of the two would let a
    // value end either the string or the attribute.
    const std::string html = calculate_dhtmlmenu_html(items, false, {"red\" onclick=\"x", "it's\\", "#0\"0"});
    EXPECT_NE(html.find("bgColor=\"red&quot; onclick=&quot;x\""), std::string::npos) << html;
    EXPECT_NE(html.find("onMouseOver=\"javascript:this.bgColor='it\\'s\\\\'\""), std::string::npos) << html;
    EXPECT_NE(html.find("onMouseOut=\"javascript:this.bgColor='red&quot; onclick=&quot;x'\""), std::string::npos) << html;
    // The address and the font colour are attribute values, so their double quotes are escaped.
    // The text is element content: there "<", ">" and "&" are escaped and quotes stay as typed.
    EXPECT_NE(html.find("<a href=\"a.html?x=&quot;1&quot;\"><font color=\"#0&quot;0\">&lt;b&gt;Bold&lt;/b&gt; &amp; \"quoted\" &amp;amp;</font>"),
              std::string::npos)
        << html;
}

// A browser decodes an attribute's references before the script runs: a typed "&#39;" must reach
// the script as those five characters, not as a quote that ends its string.
TEST(dhtml_menu, a_typed_reference_in_a_colour_cannot_end_the_script_string) {
    const std::vector<dhtml_menu_item> items{{"x", "a.html"}};
    const std::string html = calculate_dhtmlmenu_html(items, false, {"#FFF", "&#39;;alert(1);//", "#000"});
    // Only the ampersand needs changing: "&#39;" is written as "&amp;#39;", which decodes once,
    // back to what was typed.
    EXPECT_NE(html.find("onMouseOver=\"javascript:this.bgColor='&amp;#39;;alert(1);//'\""), std::string::npos) << html;
}

}  // namespace
}  // namespace dravik

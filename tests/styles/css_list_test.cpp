/*
 * Pins the declarations for list and table settings, how the two join in one rule, the list
 * preview page and the combo box entries. Each function takes the text so far and returns it with
 * its own part added, so a rule is built by passing the result of one to the next. The line ends
 * differ: one after a list type or position, none after an image, two after a table setting.
 */
#include "styles/css_list.h"

#include <gtest/gtest.h>

#include "styles/css_table.h"

namespace dravik {
namespace {

TEST(add_list_css, writes_type_then_position_then_the_image_without_a_line_end) {
    struct list_case {
        const char* name;
        css_list_fields fields;
        std::string expected;
    };
    // The fields stand in the order type, image, position, but the image is written last. The
    // address is quoted inside url(), so blanks and parentheses in a file name do not end it.
    const list_case cases[] = {
        {"untouched", {}, ""},
        {"type and position", {"upper-roman", "", "inside"}, "list-style-type:upper-roman;\r\nlist-style-position:inside;\r\n"},
        {"image", {"", "images/dot.gif", ""}, "list-style-image:url(\"images/dot.gif\");"},
        {"image after the others", {"square", "b.gif", "outside"},
         "list-style-type:square;\r\nlist-style-position:outside;\r\nlist-style-image:url(\"b.gif\");"},
        {"blanks and parentheses stay inside the quoted address", {"", "my images/dot (1).gif", ""}, "list-style-image:url(\"my images/dot (1).gif\");"},
        {"typed text goes in unchanged", {"Roman", "", " in"}, "list-style-type:Roman;\r\nlist-style-position: in;\r\n"},
    };
    for (const list_case& c : cases) EXPECT_EQ(add_list_css("ol {\r\n", c.fields), "ol {\r\n" + c.expected) << c.name;
}

TEST(add_table_css, follows_each_setting_with_an_empty_line) {
    // With nothing set, the text passed in comes back unchanged.
    EXPECT_EQ(add_table_css("t", {}), "t");
    EXPECT_EQ(add_table_css("", {"separate", "auto"}), "border-collapse:separate;\r\n\r\ntable-layout:auto;\r\n\r\n");
    EXPECT_EQ(add_table_css("", {"", "fixed"}), "table-layout:fixed;\r\n\r\n");
}

TEST(list_and_table_css, an_image_is_followed_on_its_line_by_the_table_settings) {
    // The list part runs first and ends with the image, so border-collapse follows its semicolon
    // on the same line. That is valid CSS, as the semicolon alone separates declarations.
    const std::string rule = add_table_css(add_list_css("", {"", "images/dot.gif", ""}), {"collapse", "fixed"});
    EXPECT_EQ(rule, "list-style-image:url(\"images/dot.gif\");border-collapse:collapse;\r\n\r\ntable-layout:fixed;\r\n\r\n");
}

TEST(list_preview_page, is_the_five_item_list_with_the_declarations_and_no_closing_html_tag) {
    // Begins with the quote that closes the style attribute, so it fits behind any declarations,
    // or behind none.
    const std::string items =
        "\"><li>First Line</li><li>Second Line</li><li>Third Line</li><li>Fourth Line</li><li>Fifth Line</li></ol>";
    EXPECT_EQ(list_preview_page({}), "<!DOCTYPE html>\r\n<html><ol style=\"" + items);
    EXPECT_EQ(list_preview_page({"square", "", ""}), "<!DOCTYPE html>\r\n<html><ol style=\"list-style-type:square;\r\n" + items);
}

TEST(list_and_table_lists, offer_no_empty_list_entries_but_empty_table_entries) {
    const std::vector<css_value_list> lists = list_style_lists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].control, "cmblist_style_type");
    EXPECT_EQ(lists[0].entries.size(), 9u);
    EXPECT_EQ(lists[0].entries.front(), "disc");
    EXPECT_EQ(lists[0].entries.back(), "none");
    // "outside", the CSS initial value, comes first.
    EXPECT_EQ(lists[1].entries, (std::vector<std::string_view>{"outside", "inside"}));
    const std::vector<css_value_list> table = table_lists();
    ASSERT_EQ(table.size(), 2u);
    // The empty entry lets a table setting be taken back, since an empty value writes no
    // declaration.
    EXPECT_EQ(table[0].entries, (std::vector<std::string_view>{"", "collapse", "separate"}));
    EXPECT_EQ(table[1].entries, (std::vector<std::string_view>{"", "auto", "fixed"}));
}

}  // namespace
}  // namespace dravik

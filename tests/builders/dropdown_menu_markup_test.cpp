// The drop-down menu's markup from the tree, the style sheet from the template, and the texts
// around them.
#include "builders/dropdown_menu_markup.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// The opening that every menu shares; the expected strings below hold only what follows it.
const std::string start = std::string(dropdown_menu_start) + "\r\n";

// Builds the tree used for the plain case: A, then B with C inside. Adding at an item's path puts
// the new entry beside it, so B follows A as {1}. The path {1, 0} names B's own list, and adding
// there puts C into it. Both add functions return the new entry's path, which set_item then fills.
dropdown_menu_tree a_and_b_with_c() {
    dropdown_menu_tree tree;
    tree.set_item(tree.add_item(std::nullopt), "A", "a.html");
    const node_path b = tree.add_submenu(node_path{0});
    tree.set_item(b, "B", "b.html");
    tree.set_item(tree.add_item(node_path{1, 0}), "C", "c.html");
    return tree;
}

TEST(dropdown_menu_markup, an_item_with_a_submenu_opens_its_list_right_after_its_link) {
    EXPECT_EQ(calculate_dropdownmenu_html(a_and_b_with_c()),
              start +
                  "<li><a href=\"a.html\">A</a></li>\r\n<li><a href=\"b.html\">B</a><ul>\r\n"
                  "<li><a href=\"c.html\">C</a></li>\r\n</ul>\r\n</li>\r\n</ul>\r\n</div>\r\n");
}

TEST(dropdown_menu_markup, an_empty_tree_and_an_empty_submenu_keep_their_lists) {
    EXPECT_EQ(calculate_dropdownmenu_html({}), start + "</ul>\r\n</div>\r\n");
    dropdown_menu_tree tree;
    // The entry is never given a text or an address, so the expected markup shows what a new one
    // starts with: "Item" and an empty link.
    tree.add_submenu(std::nullopt);
    EXPECT_EQ(calculate_dropdownmenu_html(tree),
              start + "<li><a href=\"\">Item</a><ul>\r\n</ul>\r\n</li>\r\n</ul>\r\n</div>\r\n");
}

TEST(dropdown_menu_markup, nested_submenus_close_in_order) {
    dropdown_menu_tree tree;
    tree.set_item(tree.add_submenu(std::nullopt), "A", "a");
    // Path steps alternate between an entry and its list: A is {0} and its list {0, 0}, so B lands
    // inside A, and {0, 0, 0, 0} is B's list, where C goes.
    tree.set_item(tree.add_submenu(node_path{0, 0}), "B", "b");
    tree.set_item(tree.add_item(node_path{0, 0, 0, 0}), "C", "c");
    EXPECT_EQ(calculate_dropdownmenu_html(tree),
              start +
                  "<li><a href=\"a\">A</a><ul>\r\n<li><a href=\"b\">B</a><ul>\r\n<li><a href=\"c\">C</a></li>\r\n"
                  "</ul>\r\n</li>\r\n</ul>\r\n</li>\r\n</ul>\r\n</div>\r\n");
}

TEST(dropdown_menu_markup, a_typed_separator_quote_or_tag_neither_cuts_the_text_nor_ends_the_link) {
    dropdown_menu_tree tree;
    // Text and address are kept apart, so "|+++|" is ordinary text in either. In the link the
    // double quotes are escaped, in the text the angle brackets and ampersands, and a typed
    // "&amp;" comes out as "&amp;amp;".
    tree.set_item(tree.add_item(std::nullopt), "Fish|+++|Chips <i>hot</i> & Tom &amp; Jerry", "menu.html?a=\"b\"|+++|c");
    EXPECT_EQ(calculate_dropdownmenu_html(tree),
              start + "<li><a href=\"menu.html?a=&quot;b&quot;|+++|c\">Fish|+++|Chips &lt;i&gt;hot&lt;/i&gt; &amp; Tom &amp;amp; "
                      "Jerry</a></li>\r\n</ul>\r\n</div>\r\n");
}

TEST(dropdown_menu_markup, the_template_takes_the_five_colours_in_order_and_the_hover_name_only_when_asked) {
    // Holds #TEXTCOLOR twice, as every occurrence has to be replaced, not only the first.
    const std::string sheet = "a{#MENU_BG_COLOR #ITEM_BG_COLOR #TEXTCOLOR #ITEM_HOVER_BG_COLOR #TEXT_HOVER_COLOR "
                              "#TEXTCOLOR} b{behavior:url(csshover.htc)}";
    // With no colours given, the defaults are filled in. The hover file's name stays as the
    // template has it, because naming it is a separate step.
    const std::string filled = fill_dropdown_template(sheet, {});
    EXPECT_EQ(filled, "a{#CCCCFF #FFFFAA #006699 #FFFFFF #FF3333 #006699} b{behavior:url(csshover.htc)}");
    EXPECT_EQ(name_hover_file(filled, "hover.htc"), "a{#CCCCFF #FFFFAA #006699 #FFFFFF #FF3333 #006699} b{behavior:url(\"hover.htc\")}");
    // A typed name is one address inside one CSS string: it cannot end the url or the rule.
    EXPECT_EQ(name_hover_file("b{behavior:url(csshover.htc);}", "h.htc);} body{display:none} x{a:url(x.htc"),
              "b{behavior:url(\"./h.htc)\\3B %7D%20body%7Bdisplay:none%7D%20x%7Ba:url(x.htc\");}");
    // One placeholder after another: a colour that spells a later placeholder is replaced in turn.
    EXPECT_EQ(fill_dropdown_template("#MENU_BG_COLOR", {.menu_bg = "#TEXTCOLOR"}), "#006699");
    // A typed colour cannot end its rule or the sheet's other rules.
    EXPECT_EQ(fill_dropdown_template("a{color:#TEXTCOLOR;}", {.text = "red;}body{display:none"}),
              "a{color:red\\3B \\7D body\\7B display:none;}");
}

TEST(dropdown_menu_markup, the_link_and_the_preview_page_name_their_style_sheets) {
    EXPECT_EQ(style_sheet_link("menu.css"), "<link type=\"text/css\" rel=\"stylesheet\" href=\"menu.css\">");
    // The name is encoded as an address: a bare "#" would start a fragment and cut the file name
    // short, so it becomes %23, next to %22 for the quote and %20 for the blank.
    EXPECT_EQ(style_sheet_link("a\"b #1.css"), "<link type=\"text/css\" rel=\"stylesheet\" href=\"a%22b%20%231.css\">");
    // The page always links the relative name dropdownmenu.css, so the sheet for a preview has to
    // lie beside the page under that name. The menu's markup goes into the body unchanged.
    EXPECT_EQ(dropdown_preview_page("<M>"),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>"
              "<link type=\"text/css\" rel=\"stylesheet\" href=\"dropdownmenu.css\"></head><body><M></body></html>\r\n");
}

}  // namespace
}  // namespace dravik

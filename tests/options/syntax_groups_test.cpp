/*
 * Checks how syntax groups are listed, read and recoloured in a style document. Small documents
 * are put together from el elements, then a group is looked up by its type text and its colour,
 * colour text and tag list are compared. Stores are checked in the same in-memory document, so no
 * file is involved. Colours cross between "#RRGGBB" text and a number with red in the low byte,
 * which is why the digits look reversed between the two.
 */
#include "options/syntax_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravik {
namespace {

pugi::xml_document parsed_groups(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

// The arguments are pasted in without escaping, so they must already be valid XML content. That
// lets tags be passed as ready-made child elements.
std::string group(const std::string& type, const std::string& tags, const std::string& colour) {
    return "<el><type>" + type + "</type><tags>" + tags + "</tags><textcolor>" + colour +
           "</textcolor><backgcolor>#FFFFFF</backgcolor><bold>FALSE</bold><italic>FALSE</italic>"
           "<underline>FALSE</underline></el>";
}

TEST(syntax_groups, the_list_is_sorted_ignoring_case) {
    EXPECT_EQ(syntax_group_names(),
              (std::vector<std::string>{"HTML All Other Tags", "HTML Attribute Value", "HTML Font Tags",
                                        "HTML Form Tags", "HTML Frame Tags", "HTML Global Structure Tags",
                                        "HTML Heading Tags", "HTML Image Tags", "HTML List Tags", "HTML Object Tags",
                                        "HTML Script Tags", "HTML Style Tags", "HTML Table Tags", "HTML Text",
                                        "HTML Text Tags"}));
}

TEST(syntax_groups, a_chosen_group_shows_its_code_colour_and_tags) {
    const pugi::xml_document copy = parsed_groups(
        "<s>" + group("HTML Form Tags", "<tag>a</tag><tag>abbr</tag>", "#ff8000") +
        group("HTML Text", "", "#00FF00") + group("HTML Font Tags", "<tag>font</tag>", "nonsense") + "</s>");
    const auto form = view_syntax_group(copy, "HTML Form Tags");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->text_color, "#ff8000");
    // "#ff8000" has red ff, green 80 and blue 00, which gives 0x0080FF once red moves to the low
    // byte. The text itself keeps its lower case.
    EXPECT_EQ(form->colour, 0x0080FFu);  // red in the low byte
    EXPECT_EQ(form->applies_to, "a,abbr");
    const auto text = view_syntax_group(copy, "HTML Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->applies_to, "");
    const auto font = view_syntax_group(copy, "HTML Font Tags");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->colour, 0u) << "text that is no colour code reads as black";
}

TEST(syntax_groups, a_missing_group_or_colour_shows_nothing_and_stores_nothing) {
    // The first element has a type but no textcolor, so it exists by name and still counts as
    // having nothing to show or change.
    pugi::xml_document copy =
        parsed_groups("<s><el><type>HTML Text</type><tags/></el>" + group("HTML Form Tags", "", "#000000") + "</s>");
    EXPECT_FALSE(view_syntax_group(copy, "HTML Text"));
    EXPECT_FALSE(view_syntax_group(copy, "HTML Table Tags"));
    EXPECT_FALSE(store_syntax_group_colour(copy, "HTML Text", 255));
    EXPECT_FALSE(store_syntax_group_colour(copy, "", 255));
    // A refused store must not create the element it did not find, or the group would turn up with
    // a colour afterwards.
    EXPECT_FALSE(copy.select_node("//el[1]/textcolor")) << "no textcolor was added";
    pugi::xml_document empty;
    EXPECT_FALSE(store_syntax_group_colour(empty, "HTML Form Tags", 255));
}

TEST(syntax_groups, the_first_element_of_a_name_is_the_one_shown_and_changed) {
    pugi::xml_document copy = parsed_groups("<s>" + group("HTML Form Tags", "<tag>form</tag>", "#111111") +
                                     group("HTML Form Tags", "<tag>input</tag>", "#222222") + "</s>");
    // The number 0x0000FF is pure red and is written back as "#FF0000". The second element of the
    // same name has to keep "#222222".
    ASSERT_TRUE(store_syntax_group_colour(copy, "HTML Form Tags", 0x0000FF));
    EXPECT_STREQ(copy.select_node("//el[1]/textcolor").node().child_value(), "#FF0000");
    EXPECT_STREQ(copy.select_node("//el[2]/textcolor").node().child_value(), "#222222");
}

TEST(syntax_groups, a_name_holding_quotes_is_compared_as_text) {
    // The quotes and brackets in this name would end a string literal if it were pasted into an
    // XPath query. Compared as plain text, the full name finds its element and the same name
    // without its leading letter finds none.
    pugi::xml_document copy = parsed_groups("<s>" + group("a\"]|//el[\"", "", "#123456") + "</s>");
    const auto view = view_syntax_group(copy, "a\"]|//el[\"");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->text_color, "#123456");
    EXPECT_FALSE(view_syntax_group(copy, "\"]|//el[\""));
}

TEST(syntax_groups, the_attribute_value_colour_comes_from_its_group_or_is_black) {
    // Blue sits in the high byte, so "#0000FF" reads as 0xFF0000. Without an element for the group
    // the result is 0, which is black.
    EXPECT_EQ(attribute_value_colour(parsed_groups("<s>" + group("HTML Attribute Value", "", "#0000FF") + "</s>")),
              0xFF0000u);
    EXPECT_EQ(attribute_value_colour(parsed_groups("<s>" + group("HTML Text", "", "#0000FF") + "</s>")), 0u);
}

}  // namespace
}  // namespace dravik

/*
 * Checks how editor preferences are read from and written to the attributes of an EDITOR_PREF
 * element. Tests parse a document, call the page functions on it and look at the returned values,
 * the element's attributes or the saved text. Loading is not a pure read: it can rewrite three of
 * the switches in the document it is given, so what a test sees there depends on whether it looks
 * before or after the load.
 */
#include "options/editor_preferences_page.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dravik {
namespace {

// One self-closing element with single blanks between its attributes, so a raw save gives back the
// same characters and the whole text can be compared. The value 16248552 occurs once, which the
// colour test relies on when it swaps it by search.
const char* const shipped =
    R"(<EDITOR_PREF EDITBOX_BACKCOLOR="16777215" EDITFORM_BACKCOLOR="16375236" EDITBOX_FONT_NAME="DejaVu Sans Mono" )"
    R"(EDITBOX_FONT_SIZE="10" EDITBOX_BACKGROUND_PICTURE="pic.png" EDITBOX_AUTOCOMPLETE_SHOW="1" )"
    R"(EDITBOX_AUTOCOMPLETE_EXPLANATION_SHOW="0" EDITBOX_AUTOCOMPLETE_BACKCOLOR="16777215" )"
    R"(EDITBOX_GUTTER_BACKCOLOR="16248552" EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR="14811135" )"
    R"(EDITBOX_AUTOINDENT="2" EDITBOX_LINE_NUMBERS="1"/>)";

pugi::xml_document parsed_preferences(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

// Takes the names in document order, so comparing two of these lists shows an added, dropped or
// moved attribute.
std::vector<std::string> attribute_names(const pugi::xml_document& document) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute a : editor_pref_element(document).attributes()) names.emplace_back(a.name());
    return names;
}

TEST(editor_preferences_page, each_button_names_its_own_attribute) {
    std::vector<std::string> pairs;
    for (const preference_colour_button& b : preference_colour_buttons())
        pairs.push_back(std::string(b.caption) + "=" + std::string(b.attribute));
    EXPECT_EQ(pairs, (std::vector<std::string>{
                         "Editor form backcolor:=EDITFORM_BACKCOLOR",
                         "Editor backcolor:=EDITBOX_BACKCOLOR",
                         "Lines gutter backcolor:=EDITBOX_GUTTER_BACKCOLOR",
                         "Autocomplete box  backcolor:=EDITBOX_AUTOCOMPLETE_BACKCOLOR",
                         "Autocomplete explanations backcolor:=EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR",
                     }));
}

TEST(editor_preferences_page, a_colour_is_read_only_from_a_whole_number_in_range) {
    // 197121 is 0x030201, and 16777216 is 0x1000000, one more than three bytes can hold, so E lies
    // just out of range. B is empty, C has letters after its digits and D is negative; each reads
    // as no value rather than as zero, since F shows that zero is a colour in its own right.
    const pugi::xml_document document = parsed_preferences(
        R"(<x><EDITOR_PREF A="197121" B="" C="12ab" D="-1" E="16777216" F="0"/><EDITOR_PREF A="5"/></x>)");
    EXPECT_EQ(read_preference_colour(document, "A"), 197121u);  // the first element anywhere
    EXPECT_EQ(read_preference_colour(document, "F"), 0u);
    for (const char* bad : {"B", "C", "D", "E", "missing"})
        EXPECT_EQ(read_preference_colour(document, bad), std::nullopt) << bad;
    EXPECT_EQ(read_preference_colour(pugi::xml_document(), "A"), std::nullopt);
}

TEST(editor_preferences_page, a_chosen_colour_changes_its_value_and_nothing_else) {
    pugi::xml_document document = parsed_preferences(shipped);
    const std::vector<std::string> before = attribute_names(document);
    write_preference_value(document, "EDITBOX_GUTTER_BACKCOLOR", "197121");
    // Writing to an attribute the element lacks must not add it; the comparison of the full text
    // below would show the extra one.
    write_preference_value(document, "NOT_THERE", "1");
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    std::string expected = shipped;
    expected.replace(expected.find("16248552"), 8, "197121");
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(attribute_names(document), before);
}

TEST(editor_preferences_page, loading_writes_back_the_three_switches_that_are_set) {
    struct row {
        const char* stored;
        int shown;
        const char* after;  // what the attribute holds after the load
    };
    for (const row& c : std::vector<row>{
             {"1", 1, "1"},
             {"0", 0, "0"},
             {"2", 2, "2"},
             {"01", 1, "1"},   // read as a number, written back as the box's value
             {"7", 0, "7"},    // no value a check box takes: left alone
             {"yes", 0, "yes"},
         }) {
        // The same stored text goes into all four attributes, so one row checks the three that are
        // written back together with the line number switch, which is not.
        const std::string text = std::string("<EDITOR_PREF EDITBOX_AUTOINDENT=\"") + c.stored +
                                 "\" EDITBOX_AUTOCOMPLETE_SHOW=\"" + c.stored +
                                 "\" EDITBOX_AUTOCOMPLETE_EXPLANATION_SHOW=\"" + c.stored +
                                 "\" EDITBOX_LINE_NUMBERS=\"" + c.stored + "\"/>";
        pugi::xml_document document = parsed_preferences(text);
        // The load returns values and changes the document too: a stored "01" gives 1 and leaves
        // "1" behind, while "7" gives 0 but stays "7". The attributes are therefore looked at
        // after this call.
        const editor_page_values values = load_editor_page_values(document);
        const pugi::xml_node element = editor_pref_element(document);
        EXPECT_EQ(values.autoindent, c.shown) << c.stored;
        EXPECT_EQ(values.autocomplete, c.shown) << c.stored;
        EXPECT_EQ(values.autocomplete_explanation, c.shown) << c.stored;
        EXPECT_EQ(values.line_numbers, c.shown) << c.stored;
        for (const char* name : {"EDITBOX_AUTOINDENT", "EDITBOX_AUTOCOMPLETE_SHOW", "EDITBOX_AUTOCOMPLETE_EXPLANATION_SHOW"})
            EXPECT_STREQ(element.attribute(name).value(), c.after) << name << " stored " << c.stored;
        EXPECT_STREQ(element.attribute("EDITBOX_LINE_NUMBERS").value(), c.stored) << "never written";
    }
}

TEST(editor_preferences_page, the_hidden_boxes_show_the_other_values) {
    pugi::xml_document document = parsed_preferences(shipped);
    const editor_page_values values = load_editor_page_values(document);
    EXPECT_EQ(values.font_name, "DejaVu Sans Mono");
    EXPECT_EQ(values.font_size, "10");
    EXPECT_EQ(values.background_picture, "pic.png");

    pugi::xml_document empty;
    const editor_page_values nothing = load_editor_page_values(empty);
    EXPECT_EQ(nothing.font_name, "");
    EXPECT_EQ(nothing.autoindent, 0);
    EXPECT_FALSE(empty.first_child()) << "nothing is added to a copy without EDITOR_PREF";
}

}  // namespace
}  // namespace dravik

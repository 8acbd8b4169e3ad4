/*
 * Pins the declarations for text settings and the order of the unit lists for indent and spacing.
 * The decorations are flags that are joined into one declaration, while each other setting has a
 * line of its own. Letter and word spacing know the keyword "normal", and it is written without a
 * line end, so the next declaration follows on the same line.
 */
#include "styles/css_text.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// Ticks the decorations with the given indexes and leaves all other fields empty. An index must
// lie within the decoration array, as it is not checked here.
text_fields decorated(std::initializer_list<std::size_t> boxes) {
    text_fields fields;
    for (const std::size_t box : boxes) fields.decoration[box] = true;
    return fields;
}

TEST(add_text_css, writes_each_field_by_its_own_rule) {
    struct text_case {
        const char* name;
        text_fields fields;
        std::string expected;
    };
    text_fields every = decorated({0, 4});
    every.color = "#FF0000";
    every.align = "center";
    every.letter_spacing = {"2", "pixels"};
    every.word_spacing = {"0.5", "em-font size"};
    every.indent = {"1", "inches"};
    every.transform = "uppercase";
    every.white_space = "pre";
    // Decorations are written by index and not in the order ticked: 3, 0, 2 gives underline,
    // line-through, blink. "none" at index 4 does not clear the others. The indent has no
    // keywords, so "normal" gets a unit there and becomes normalpt.
    const text_case cases[] = {
        {"untouched", {}, ""},
        {"one decoration", decorated({0}), "text-decoration:underline;\r\n"},
        {"decorations in index order", decorated({3, 0, 2}), "text-decoration:underline line-through blink;\r\n"},
        {"none with others", decorated({4, 0}), "text-decoration:underline none;\r\n"},
        {"normal spacings run on one line",
         {.letter_spacing = {"normal", "%"}, .word_spacing = {"normal", "%"}, .indent = {"10", "pixels"}},
         "letter-spacing:normal;word-spacing:normal;text-indent:10px;\r\n"},
        {"normal last ends without a CR", {.letter_spacing = {"normal", "pixels"}}, "letter-spacing:normal;"},
        {"keyword test counts letter case", {.letter_spacing = {"Normal", "%"}}, "letter-spacing:Normal%;\r\n"},
        {"prompt entry is written with the unit", {.letter_spacing = {"Exact Value", "%"}}, "letter-spacing:Exact Value%;\r\n"},
        {"indent knows no keyword", {.indent = {"normal", "points"}}, "text-indent:normalpt;\r\n"},
        {"indent with its unit cleared gives pixels", {.indent = {"2", ""}}, "text-indent:2px;\r\n"},
        {"colour typed by hand", {.color = "navy"}, "color:navy;\r\n"},
        {"every field in its order", every,
         "text-decoration:underline none;\r\ncolor:#FF0000;\r\ntext-align:center;\r\nletter-spacing:2px;\r\n"
         "word-spacing:0.5em;\r\ntext-indent:1in;\r\ntext-transform:uppercase;\r\nwhite-space:pre;\r\n"},
    };
    for (const text_case& c : cases) EXPECT_EQ(add_text_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

TEST(text_lists, keep_the_spacing_units_in_their_own_order) {
    const std::vector<css_value_list> lists = text_lists();
    // Looks a list up by its control name, so the checks do not depend on where it stands among
    // the lists.
    const auto entries = [&lists](std::string_view control) {
        for (const css_value_list& list : lists)
            if (list.control == control) return list.entries;
        return std::vector<std::string_view>{};
    };
    // The same unit stands at index 2 for the indent and at index 6 for the spacings, so code that
    // works with positions cannot share one list for both.
    EXPECT_EQ(entries("cmbtextindm")[2], "centimeters");
    EXPECT_EQ(entries("cmbtextletterspm")[6], "centimeters");
    EXPECT_EQ(entries("cmbtextwordspm"), entries("cmbtextletterspm"));
}

}  // namespace
}  // namespace dravik

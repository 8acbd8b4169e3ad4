/*
 * Pins the helpers that turn one property and one typed value into CSS text. One chooses between
 * keyword and length and supplies the unit, one appends such a value with a chosen number of line
 * ends, and one appends any value after escaping the characters that could end its declaration. An
 * empty value makes them append nothing at all.
 */
#include "styles/css_declarations.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(css_keyword_or_length, writes_keywords_as_they_stand_and_lengths_with_their_unit) {
    struct length_case {
        const char* name;
        css_length_field field;
        std::string expected;
    };
    // The third member of a field is true unless a case says false, which means that nobody picked
    // the unit. Then a bare number such as "-1.5" gets px whatever the unit box shows, and any
    // other text, such as "2em", is written as it stands. With a picked unit the value is not
    // examined beyond the keyword test, hence 10pxpx.
    const length_case cases[] = {
        {"length", {"10", "pixels"}, "10px"},
        {"keyword", {"auto", "pixels"}, "auto"},
        {"keyword test counts letter case", {"Auto", "pixels"}, "Autopx"},
        {"a unit typed by hand that names no CSS unit gives pixels", {"10", "px"}, "10px"},
        {"unit already in the value", {"10px", "pixels"}, "10pxpx"},
        {"empty unit gives pixels", {"10", ""}, "10px"},
        {"picked percent stays", {"50", "%"}, "50%"},
        {"untouched percent gives pixels", {"50", "%", false}, "50px"},
        {"untouched empty unit gives pixels", {"50", "", false}, "50px"},
        {"untouched: signed decimal", {"-1.5", "%", false}, "-1.5px"},
        {"untouched: a leading dot", {".5", "%", false}, ".5px"},
        {"untouched: the value's own unit stays", {"2em", "%", false}, "2em"},
        {"untouched: two dots is no number", {"1.2.3", "%", false}, "1.2.3"},
        {"untouched: a sign alone is no number", {"-", "%", false}, "-"},
        {"untouched keyword", {"auto", "%", false}, "auto"},
        {"prompt entry is written like a length", {"<Value>", "%"}, "<Value>%"},
        {"empty value stays empty", {"", "pixels"}, ""},
        {"blank is not empty", {" ", "points"}, " pt"},
    };
    for (const length_case& c : cases) EXPECT_EQ(css_keyword_or_length(c.field, {"auto"}), c.expected) << c.name;
    // With no keywords to match, "auto" is handled like a length.
    EXPECT_EQ(css_keyword_or_length({"auto", "pixels"}, {}), "autopx");
}

TEST(add_css_length, ends_keywords_and_lengths_with_their_own_crs) {
    std::string rule = "p {\r\n";
    // The two counts are numbers of line ends: the keyword "auto" takes the first and ends with
    // one, the length 50% takes the second and ends with two.
    add_css_length(rule, "height", {"auto", "pixels"}, {"auto"}, {.after_keyword = 1, .after_length = 2});
    add_css_length(rule, "width", {"50", "%"}, {"auto"}, {.after_keyword = 1, .after_length = 2});
    add_css_length(rule, "letter-spacing", {"normal", "%"}, {"normal"}, {.after_keyword = 0});
    add_css_length(rule, "left", {"", "pixels"}, {"auto"});
    EXPECT_EQ(rule, "p {\r\nheight:auto;\r\nwidth:50%;\r\n\r\nletter-spacing:normal;");
}

TEST(add_css_declaration, a_typed_value_stays_inside_its_declaration) {
    std::string rule;
    // A closing brace becomes \7D followed by a blank. The blank ends the hex escape; without it
    // the b of "body" would be read as another hex digit.
    add_css_declaration(rule, "color", "red}body{display:none");
    add_css_declaration(rule, "width", "1px;color:red</style>", 0);
    EXPECT_EQ(rule, "color:red\\7D body\\7B display:none;\r\nwidth:1px\\3B color:red\\3C /style>;");
}

TEST(add_css_declaration, writes_nothing_for_an_empty_value) {
    std::string rule;
    add_css_declaration(rule, "color", "");
    EXPECT_EQ(rule, "");
    add_css_declaration(rule, "color", "navy");
    add_css_declaration(rule, "background-image", "none", 0);
    EXPECT_EQ(rule, "color:navy;\r\nbackground-image:none;");
}

}  // namespace
}  // namespace dravik

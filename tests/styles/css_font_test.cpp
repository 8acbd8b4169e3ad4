/*
 * Pins the declarations for font settings, written in the order family, size, weight, variant,
 * style whatever order the fields were filled in. Only the size has a unit, so it alone goes
 * through the choice between keyword and length; the other values are written as typed words.
 */
#include "styles/css_font.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(add_font_css, writes_each_field_by_its_own_rule) {
    struct font_case {
        const char* name;
        font_fields fields;
        std::string expected;
    };
    // The size shows each path: "medium" is a keyword and drops its unit, "Medium" is not and
    // becomes Medium%. A picked percent gives 12%, but the same "%" left untouched gives 12px. In
    // the prompt entry the "<" turns into \3C and a blank, so it cannot open a tag.
    const font_case cases[] = {
        {"untouched", {}, ""},
        {"family with blanks goes in unquoted", {.family = "Times New Roman"}, "font-family:Times New Roman;\r\n"},
        {"size keyword ignores the unit", {.size = {"medium", "pixels"}}, "font-size:medium;\r\n"},
        {"keyword test counts letter case", {.size = {"Medium", "%"}}, "font-size:Medium%;\r\n"},
        {"size with its unit cleared gives pixels", {.size = {"12", ""}}, "font-size:12px;\r\n"},
        {"size with its percent unit untouched gives pixels", {.size = {"12", "%", false}}, "font-size:12px;\r\n"},
        {"size with percent picked", {.size = {"12", "%"}}, "font-size:12%;\r\n"},
        {"size in em", {.size = {"1.5", "em-font size"}}, "font-size:1.5em;\r\n"},
        {"prompt entry is written with the unit, as a CSS value", {.size = {"<Length>", "%"}},
         "font-size:\\3C Length>%;\r\n"},
        {"weight, variant, style", {.weight = "700", .variant = "small-caps", .style = "italic"},
         "font-weight:700;\r\nfont-variant:small-caps;\r\nfont-style:italic;\r\n"},
        {"every field in its order",
         {.family = "Arial", .size = {"12", "points"}, .weight = "bold", .variant = "normal", .style = "oblique"},
         "font-family:Arial;\r\nfont-size:12pt;\r\nfont-weight:bold;\r\nfont-variant:normal;\r\nfont-style:oblique;\r\n"},
    };
    for (const font_case& c : cases) EXPECT_EQ(add_font_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

}  // namespace
}  // namespace dravik

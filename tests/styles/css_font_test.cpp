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
    const font_case cases[] = {
        {"untouched", {}, ""},
        {"family with blanks goes in unquoted", {.family = "Times New Roman"}, "font-family:Times New Roman;\r"},
        {"size keyword ignores the unit", {.size = {"medium", "pixels"}}, "font-size:medium;\r"},
        {"keyword test counts letter case", {.size = {"Medium", "%"}}, "font-size:Medium%;\r"},
        {"size with its unit cleared gives pixels", {.size = {"12", ""}}, "font-size:12px;\r"},
        {"size with its percent unit untouched gives pixels", {.size = {"12", "%", false}}, "font-size:12px;\r"},
        {"size with percent picked", {.size = {"12", "%"}}, "font-size:12%;\r"},
        {"size in em", {.size = {"1.5", "em-font size"}}, "font-size:1.5em;\r"},
        {"prompt entry is written with the unit, as a CSS value", {.size = {"<Length>", "%"}},
         "font-size:\\3C Length>%;\r"},
        {"weight, variant, style", {.weight = "700", .variant = "small-caps", .style = "italic"},
         "font-weight:700;\rfont-variant:small-caps;\rfont-style:italic;\r"},
        {"every field in its order",
         {.family = "Arial", .size = {"12", "points"}, .weight = "bold", .variant = "normal", .style = "oblique"},
         "font-family:Arial;\rfont-size:12pt;\rfont-weight:bold;\rfont-variant:normal;\rfont-style:oblique;\r"},
    };
    for (const font_case& c : cases) EXPECT_EQ(add_font_css("p {\r", c.fields), "p {\r" + c.expected) << c.name;
}

}  // namespace
}  // namespace dravik

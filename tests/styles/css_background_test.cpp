/*
 * Pins the exact text that background settings produce, first as declarations appended to an open
 * rule, then as a whole preview page. The table hands each set of fields to the function behind
 * the same start "p {\r\n" and compares the complete result, so the kept prefix, the order and the
 * line ends all count. The page test checks how the page starts and ends, because the declarations
 * sit in the style attribute of the body tag.
 */
#include "styles/css_background.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(add_background_css, writes_each_field_by_its_own_rule) {
    struct background_case {
        const char* name;
        background_fields fields;
        std::string expected;
    };
    // Fields a case leaves out keep their defaults and write nothing. Both positions share one
    // declaration, which appears as soon as either is filled and keeps its separating blank: x
    // alone gives "center ;", y alone " bottom;". A false third member marks a unit nobody picked,
    // so "10" with "%" becomes 10px there.
    const background_case cases[] = {
        {"untouched", {}, ""},
        {"colour and repeat", {.color = "#FF0000", .repeat = "no-repeat"},
         "background-color:#FF0000;\r\nbackground-repeat:no-repeat;\r\n"},
        {"image runs on into the next declaration",
         {.color = "#FF0000", .image = "img/back.gif", .repeat = "repeat-x", .x = {"10", "pixels"}, .y = {"20", "%"}},
         "background-color:#FF0000;\r\nbackground-image:url(\"img/back.gif\");background-repeat:repeat-x;\r\n"
         "background-position:10px 20%;\r\n"},
        {"image none", {.image = "none"}, "background-image:none;"},
        {"image inherit", {.image = "inherit"}, "background-image:inherit;"},
        {"image keyword counts letter case", {.image = "None"}, "background-image:url(\"None\");"},
        {"keywords of both positions", {.x = {"left", "%"}, .y = {"top", "%"}}, "background-position:left top;\r\n"},
        {"vertical empty", {.x = {"center", "%"}}, "background-position:center ;\r\n"},
        {"horizontal empty", {.y = {"bottom", "%"}}, "background-position: bottom;\r\n"},
        {"unit cleared gives a bare number pixels", {.x = {"10", ""}}, "background-position:10px ;\r\n"},
        {"untouched unit gives a bare number pixels", {.x = {"10", "%", false}}, "background-position:10px ;\r\n"},
        {"keyword test counts letter case", {.x = {"Left", "pixels"}}, "background-position:Leftpx ;\r\n"},
        {"each value by its own keywords", {.x = {"top", "pixels"}, .y = {"left", "points"}},
         "background-position:toppx leftpt;\r\n"},
        {"prompt entry is written with the unit, as a CSS value", {.x = {"<Value>", "inches"}},
         "background-position:\\3C Value>in ;\r\n"},
        {"every field in its order",
         {.color = "red", .image = "a.gif", .repeat = "repeat", .attachment = "fixed", .x = {"1", "%"}, .y = {"2", "%"}},
         "background-attachment:fixed;\r\nbackground-color:red;\r\nbackground-image:url(\"a.gif\");background-repeat:repeat;\r\n"
         "background-position:1% 2%;\r\n"},
    };
    for (const background_case& c : cases)
        EXPECT_EQ(add_background_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

TEST(background_preview_page, puts_the_declarations_on_the_body) {
    // A search by rfind from position 0 can match only at the very start, so the result 0 means
    // that the page begins with this text.
    EXPECT_EQ(background_preview_page({.color = "#FF0000"})
                  .rfind("<!DOCTYPE html>\r\n<html><body style=\"background-color:#FF0000;\r\n\">This is", 0),
              0u);
    // With no settings the style attribute is still written, just empty.
    const std::string untouched = background_preview_page({});
    EXPECT_EQ(untouched.rfind("<!DOCTYPE html>\r\n<html><body style=\"\">", 0), 0u);
    // A quote typed into a value stays inside the style attribute.
    EXPECT_EQ(background_preview_page({.color = "red\" onload=\"x"})
                  .rfind("<!DOCTYPE html>\r\n<html><body style=\"background-color:red&quot; onload=&quot;x;\r\n\">", 0),
              0u);
    EXPECT_NE(untouched.find("This is the last line of the preview page.</body></html>"), std::string::npos);
}

}  // namespace
}  // namespace dravik

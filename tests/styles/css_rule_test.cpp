/*
 * Pins the steps that put a new CSS rule into a page: translating unit captions, forming the
 * selector from the ticked box, finding the place for the rule, and assembling its text. The place
 * comes with a block kind that says whether a style sheet is already there or a new style element
 * must be written, and the assembly needs that kind. The offset and the text therefore belong
 * together, and the last test runs the steps twice on one page to show that the second rule joins
 * the sheet made by the first.
 */
#include "styles/css_rule.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(css_translate_length, knows_the_unit_captions_exactly) {
    // The caption must match exactly, so "Pixels", "pixels " with a blank and the finished unit
    // "px" all give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"%", "%"},           {"pixels", "px"},        {"centimeters", "cm"}, {"millimeters", "mm"},
        {"picas", "pc"},      {"points", "pt"},        {"em-font size", "em"}, {"ex-font x-height", "ex"},
        {"inches", "in"},     {"Pixels", ""},          {"px", ""},            {"", ""},
        {"pixels ", ""},
    };
    for (const auto& [caption, unit] : cases) EXPECT_EQ(css_translate_length(caption), unit) << caption;
}

TEST(css_rule_selector, takes_the_ticked_box_and_a_class_gets_its_point) {
    EXPECT_EQ(css_class_selector("warn"), ".warn");
    // A point that was typed already is not doubled.
    EXPECT_EQ(css_class_selector(".x"), ".x");
    EXPECT_EQ(css_class_selector(""), ".");
    css_rule_type type{.selector = "div p", .tag = "h1", .custom_class = "warn"};
    // All three texts are filled, but without a tick there is no selector.
    EXPECT_EQ(css_rule_selector(type), std::nullopt);
    type.tag_ticked = true;
    EXPECT_EQ(css_rule_selector(type), "h1");
    // The earlier ticks stay set, so each step also shows the precedence: the selector wins over
    // the tag, and the custom class wins over both.
    type.selector_ticked = true;
    EXPECT_EQ(css_rule_selector(type), "div p");
    type.custom_class_ticked = true;
    EXPECT_EQ(css_rule_selector(type), ".warn");
}

TEST(css_rule_selector, typed_text_cannot_end_the_style_block_or_the_rule) {
    // Only the "<" is escaped here, as \3C and a blank. That is enough to keep "</style>" from
    // ending the element, while ">" must stay because it is a combinator in selectors.
    const css_rule_type selector{.selector_ticked = true, .selector = "h2</style><script>alert(1)</script>"};
    EXPECT_EQ(css_rule_selector(selector), "h2\\3C /style>\\3C script>alert(1)\\3C /script>");
}

TEST(css_rule_selector, a_custom_class_is_one_class_name) {
    // A class name may not begin with a digit, nor with a hyphen and a digit, so "2col" becomes
    // \32 and a blank before "col", 32 being the hex code of "2". Punctuation and blanks get a
    // backslash, which keeps "a.b#c" one name instead of a class with a second class and an id.
    // The tab is written as its hex code 9, and the bytes of a non-ASCII letter pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"warn", ".warn"},
        {".warn", ".warn"},
        {"2col", ".\\32 col"},
        {"-2col", ".-\\32 col"},
        {"-", ".\\-"},
        {"my class", ".my\\ class"},
        {"x{color:red}", ".x\\{color\\:red\\}"},
        {"a.b#c", ".a\\.b\\#c"},
        {"</style>", ".\\<\\/style\\>"},
        {"caf\xC3\xA9_-1", ".caf\xC3\xA9_-1"},
        {"tab\there", ".tab\\9 here"},
    };
    for (const auto& [typed, selector] : cases)
        EXPECT_EQ(css_rule_selector({.custom_class_ticked = true, .custom_class = typed}), selector) << typed;
}

// "|" marks the expected place.
TEST(find_css_rule_place, goes_to_the_end_of_the_last_sheet_a_browser_applies_in_the_head) {
    struct place_case {
        const char* name;
        std::string text;
        css_block block;
    };
    // The existing kind needs a closed style element in the head whose type is CSS and whose media
    // include the screen; the last such sheet wins. Text that only looks like a sheet inside a
    // comment, script, title or svg does not count. Inside the sheet the place is behind the last
    // rule, before trailing line ends and a closing "-->". Otherwise a new block goes behind the
    // charset line, the head tag, the html tag or the doctype, in that order of preference, or at
    // offset 0.
    const place_case cases[] = {
        {"a new block behind the head start tag", "<html>\r\n<head>|\r\n<title>t</title>", css_block::new_style},
        {"a new block behind the charset line", "<html><head>\r\n<meta charset=\"utf-8\">|\r\n<title>t</title>",
         css_block::new_style},
        {"a head with attributes", "<html><head lang=\"x\">|</head>", css_block::new_style},
        {"a page without a head: after the html start tag", "<!DOCTYPE html>\r\n<html>|<p>x", css_block::new_style},
        {"a page without html: after the doctype", "<!DOCTYPE html>|\r\n<p>x", css_block::new_style},
        {"nothing", "|plain text <p>", css_block::new_style},
        {"empty", "|", css_block::new_style},
        {"after the sheet's own rules", "<head><style>\r\np { color: blue }|\r\n</style></head>", css_block::existing},
        {"after an import", "<head><style>@import url(a.css);|</style></head>", css_block::existing},
        {"in front of the comment's close",
         "<head><style type=\"text/css\">\r\n<!--\r\np {}|\r\n-->\r\n</style></head>", css_block::existing},
        {"the last of two sheets", "<head><style>a{}</style><STYLE TYPE=\"TEXT/CSS\">b{}|</STYLE></head>",
         css_block::existing},
        {"not a sheet in a comment", "<head><style>a{}|</style><!--<style>b{}</style>--></head>", css_block::existing},
        {"not only a sheet in a comment", "<head>|<!--<style>b{}</style>--></head>", css_block::new_style},
        {"not a sheet in a script", "<head><style>a{}|</style><script>'<style>b{}</style>'</script>", css_block::existing},
        {"not a sheet in the body", "<head><style>a{}|</style></head><body><style>b{}</style>", css_block::existing},
        {"not a sheet in a body without a head end", "<html>|<body><style>b{}</style>", css_block::new_style},
        {"not a sheet for print", "<head><style>a{}|</style><style media=\"print\">b{}</style>", css_block::existing},
        {"a sheet for the screen", "<head><style media=\"screen, print\">b{}|</style>", css_block::existing},
        {"not a sheet of another language", "<head>|<style type=\"text/less\">b{}</style>", css_block::new_style},
        {"an empty sheet", "<head><style>|</style>", css_block::existing},
        {"a sheet never closed is no place", "<head>|<style>p {}", css_block::new_style},
        {"a styles element is no sheet", "<head>|<styles>x</styles>", css_block::new_style},
        {"not a sheet in a title", "<head>|<title>a <style>b{}</style></title></head>", css_block::new_style},
        {"not a sheet in an svg", "<head><style>a{}|</style><svg><style>b{}</style></svg></head>", css_block::existing},
        {"not a sheet after a head end tag in a comment", "<head><!-- </head> --><style>a{}|</style></head>",
         css_block::existing},
    };
    for (const place_case& c : cases) {
        std::string text = c.text;
        const std::size_t mark = text.find('|');
        ASSERT_NE(mark, std::string::npos) << c.name;
        // The mark must go before the search, and then its old index is the expected offset in the
        // remaining text.
        text.erase(mark, 1);
        EXPECT_EQ(find_css_rule_place(text), (css_rule_place{mark, c.block})) << c.name;
    }
}

TEST(assemble_css_rule, writes_the_rule_with_crlf_line_ends) {
    // The callback receives the opened rule and returns it with declarations added. Returning it
    // as it came leaves an empty line between the braces.
    const auto untouched = [](std::string rule) { return rule; };
    EXPECT_EQ(assemble_css_rule(css_block::new_style, "p", untouched),
              "\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>");
    // In an existing sheet the text starts with a line end, as the place lies directly behind the
    // previous rule.
    EXPECT_EQ(assemble_css_rule(css_block::existing, "h1", untouched), "\r\nh1 {\r\n\r\n}");
    EXPECT_EQ(assemble_css_rule(css_block::existing, "p", [](std::string rule) { return rule + "color:red;"; }),
              "\r\np {\r\ncolor:red;\r\n}");
}

TEST(find_css_rule_place, a_second_rule_follows_the_first_one_written) {
    const auto red = [](std::string rule) { return rule + "color:red;"; };
    std::string page = "<html><head></head><body></body></html>";
    for (const char* selector : {"p", "h1"}) {
        // The place is looked up again in each round, because the insertion has changed the page.
        // The first round finds no sheet and writes the whole block; the second finds that block
        // and puts h1 behind the closing brace of p, ahead of "-->".
        const css_rule_place place = find_css_rule_place(page);
        page.insert(place.offset, assemble_css_rule(place.block, selector, red));
    }
    EXPECT_EQ(page, "<html><head>\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\ncolor:red;\r\n}\r\nh1 {\r\ncolor:red;\r\n}\r\n-->\r\n"
                    "</style></head><body></body></html>");
}

}  // namespace
}  // namespace dravik

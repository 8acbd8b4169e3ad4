#include "styles/css_rule.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(css_translate_length, knows_the_unit_captions_exactly) {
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
    EXPECT_EQ(css_class_selector(".x"), ".x");
    EXPECT_EQ(css_class_selector(""), ".");
    css_rule_type type{.selector = "div p", .tag = "h1", .custom_class = "warn"};
    EXPECT_EQ(css_rule_selector(type), std::nullopt);
    type.tag_ticked = true;
    EXPECT_EQ(css_rule_selector(type), "h1");
    type.selector_ticked = true;
    EXPECT_EQ(css_rule_selector(type), "div p");
    type.custom_class_ticked = true;
    EXPECT_EQ(css_rule_selector(type), ".warn");
}

TEST(css_rule_selector, typed_text_cannot_end_the_style_block_or_the_rule) {
    const css_rule_type selector{.selector_ticked = true, .selector = "h2</style><script>alert(1)</script>"};
    EXPECT_EQ(css_rule_selector(selector), "h2\\3C /style>\\3C script>alert(1)\\3C /script>");
    const css_rule_type custom_class{.custom_class_ticked = true, .custom_class = "x{color:red}"};
    EXPECT_EQ(css_rule_selector(custom_class), ".x\\7B color:red\\7D ");
}

TEST(find_css_rule_place, prefers_the_block_then_head_then_html_then_the_start) {
    struct place_case {
        const char* name;
        std::string text;
        css_rule_place expected;
    };
    const place_case cases[] = {
        {"head", "<html>\r\n<head>\r\n<title>t</title>", {14, css_block::new_style}},
        {"head in capitals", "<HTML><HEAD>", {12, css_block::new_style}},
        {"behind the charset line", "<html><head>\r\n<meta charset=\"utf-8\">\r\n<title>t</title>", {36, css_block::new_style}},
        {"head with attributes is not a head", "<html><head lang=\"x\">", {6, css_block::new_head}},
        {"block after the head", "<head><style type=\"text/css\">\r<!--\rp {\r\r}\r", {35, css_block::existing}},
        {"block in capitals before any head", "<STYLE TYPE=\"TEXT/CSS\">\r<!--\r<head>", {29, css_block::existing}},
        {"block with CR LF is not the block", "<head><style type=\"text/css\">\r\n<!--\r\n", {6, css_block::new_style}},
        {"nothing", "plain text <p>", {0, css_block::new_head}},
        {"empty", "", {0, css_block::new_head}},
        {"cut short", "<hea", {0, css_block::new_head}},
    };
    for (const place_case& c : cases) EXPECT_EQ(find_css_rule_place(c.text), c.expected) << c.name;
}

TEST(assemble_css_rule, writes_the_rule_with_lone_carriage_returns) {
    const auto untouched = [](std::string rule) { return rule; };
    EXPECT_EQ(assemble_css_rule(css_block::new_style, "p", untouched),
              "<style type=\"text/css\">\r<!--\rp {\r\r}\r-->\r</style>");
    EXPECT_EQ(assemble_css_rule(css_block::existing, "h1", untouched), "h1 {\r\r}\r");
    EXPECT_EQ(assemble_css_rule(css_block::new_head, ".warn", untouched),
              "<head><style type=\"text/css\">\r<!--\r.warn {\r\r}\r-->\r</style></head>");
    EXPECT_EQ(assemble_css_rule(css_block::existing, "p", [](std::string rule) { return rule + "color:red;\r"; }),
              "p {\rcolor:red;\r\r}\r");
}

}  // namespace
}  // namespace dravik

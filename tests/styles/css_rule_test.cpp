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
    const std::string opener = "<style type=\"text/css\">";  // 23 bytes
    const place_case cases[] = {
        {"head", "<html>\r\n<head>\r\n<title>t</title>", {14, css_block::new_style}},
        {"head in capitals", "<HTML><HEAD>", {12, css_block::new_style}},
        {"behind the charset line", "<html><head>\r\n<meta charset=\"utf-8\">\r\n<title>t</title>", {36, css_block::new_style}},
        {"head with attributes is not a head", "<html><head lang=\"x\">", {6, css_block::new_head}},
        {"block with CR LF after the head", "<head>" + opener + "\r\n<!--\r\np {\r\n\r\n}\r\n", {6 + 23 + 8, css_block::existing}},
        {"block with lone CRs", "<head>" + opener + "\r<!--\rp {\r\r}\r", {6 + 23 + 6, css_block::existing}},
        {"block with LFs", opener + "\n<!--\n", {23 + 6, css_block::existing}},
        {"block with mixed line ends", opener + "\r\n<!--\n", {23 + 7, css_block::existing}},
        {"block without line ends", opener + "<!--p {}", {23 + 4, css_block::existing}},
        {"block in capitals before any head", "<STYLE TYPE=\"TEXT/CSS\">\r\n<!--\r\n<head>", {31, css_block::existing}},
        {"block without the comment opener", "<head>" + opener + "\r\np {}\r\n</style>", {6 + 23 + 2, css_block::existing}},
        {"bare style tag", "<html><head><STYLE>\r\n</style></head>", {21, css_block::existing}},
        {"bare style tag without a line end", "<head><style>p {}", {13, css_block::existing}},
        {"two line ends: only the first is the opener's", opener + "\r\n\r\n<!--", {25, css_block::existing}},
        {"another style tag is no block", "<head><style media=\"print\">\r\n", {6, css_block::new_style}},
        {"a stylesheet link is no block", "<head><styles>", {6, css_block::new_style}},
        {"nothing", "plain text <p>", {0, css_block::new_head}},
        {"empty", "", {0, css_block::new_head}},
        {"cut short", "<hea", {0, css_block::new_head}},
        {"block cut short after its opener", opener + "\r", {24, css_block::existing}},
    };
    for (const place_case& c : cases) EXPECT_EQ(find_css_rule_place(c.text), c.expected) << c.name;
}

TEST(assemble_css_rule, writes_the_rule_with_crlf_line_ends) {
    const auto untouched = [](std::string rule) { return rule; };
    EXPECT_EQ(assemble_css_rule(css_block::new_style, "p", untouched),
              "<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>");
    EXPECT_EQ(assemble_css_rule(css_block::existing, "h1", untouched), "h1 {\r\n\r\n}\r\n");
    EXPECT_EQ(assemble_css_rule(css_block::new_head, ".warn", untouched),
              "<head><style type=\"text/css\">\r\n<!--\r\n.warn {\r\n\r\n}\r\n-->\r\n</style></head>");
    EXPECT_EQ(assemble_css_rule(css_block::existing, "p", [](std::string rule) { return rule + "color:red;\r\n"; }),
              "p {\r\ncolor:red;\r\n\r\n}\r\n");
}

TEST(find_css_rule_place, finds_the_block_it_wrote_itself) {
    const auto untouched = [](std::string rule) { return rule; };
    for (const css_block block : {css_block::new_style, css_block::new_head}) {
        const std::string page = assemble_css_rule(block, "p", untouched);
        const css_rule_place place = find_css_rule_place(page);
        EXPECT_EQ(place.block, css_block::existing);
        EXPECT_EQ(page.substr(place.offset, 3), "p {");
    }
}

}  // namespace
}  // namespace dravik

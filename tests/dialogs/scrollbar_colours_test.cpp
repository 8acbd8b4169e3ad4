// The scrollbar colours' style block, where OK puts them (a rule of the page's or a new style
// element) and the preview page that paints them.
#include "dialogs/scrollbar_colours.h"

#include <gtest/gtest.h>

#include "dialogs/page_properties_markup.h"
#include "shared/style_rules.h"
#include "support/named_case.h"
#include "support/occurrences.h"

namespace dravik {
namespace {

const auto builtin_tags = make_builtin_tag_dictionary();

// Seven different values, each with the number of its row, so that two swapped rows show up in a
// comparison. Row 0 is the arrow, 3 the face and 6 the track.
const scrollbar_colours numbered{"c0", "c1", "c2", "c3", "c4", "c5", "c6"};

using testing::occurrences;

// OK with "Custom Scrollbar" ticked and the title kept.
std::string ok_with(const std::string& page, const scrollbar_colours& colours) {
    // As with a real OK, the page goes through all steps of the dialog, not just the scrollbar
    // step.
    memory_editor ed(page);
    tag_attribute_lists lists;
    page_properties_fields fields;
    // The pages used with this helper carry this title already, so the title step does not alter
    // them.
    fields.title = "t";
    fields.custom_scrollbar = true;
    fields.scrollbar = colours;
    apply_page_properties(ed, lists, *builtin_tags, fields);
    return std::string(ed.text());
}

// The value of each property in the page's body rule.
std::vector<std::string> rule_values(const std::string& page) {
    memory_editor ed(page);
    // The answer is either css_no_rule or three numbers joined by bars, which css_get_property
    // takes to find the rule again.
    const std::string answer = css_find_selector_rule(ed, *builtin_tags, "body");
    std::vector<std::string> values;
    // No rule gives an empty list, which differs from a rule with seven empty values.
    if (answer == css_no_rule) return values;
    // For an answer such as "1|23|45" the bars are at 1 and 4: the first part is "1", the second
    // has 4 - 1 - 1 = 2 characters, "23", and the rest from 5 on is "45".
    const std::size_t a = answer.find('|'), b = answer.find('|', a + 1);
    for (const scrollbar_colour_row& row : scrollbar_colour_rows)
        values.push_back(css_get_property(ed, std::stoi(answer.substr(0, a)), std::stoi(answer.substr(a + 1, b - a - 1)),
                                          std::stoi(answer.substr(b + 1)), row.property));
    // One value for each row in row order, so the list can be compared directly with a
    // scrollbar_colours.
    return values;
}

// A colour left empty still gets its declaration, with nothing between the colon and the
// semicolon, so the block always has the same seven lines.
TEST(scrollbar_style_block, holds_the_seven_declarations_one_a_line_also_when_empty) {
    scrollbar_colours colours;
    colours[0] = "#FF0000";
    EXPECT_EQ(calculate_sb_html(colours),
              "<style>\r\nbody{scrollbar-arrow-color: #FF0000;\r\nscrollbar-3dlight-color: ;\r\n"
              "scrollbar-highlight-color: ;\r\nscrollbar-face-color: ;\r\nscrollbar-shadow-color: ;\r\n"
              "scrollbar-darkshadow-color: ;\r\nscrollbar-track-color: ;\r\n}\r\n</style>");
}

TEST(scrollbar_rule_writer, puts_a_new_style_element_right_after_the_head_tag_before_the_meta_lines) {
    scrollbar_colours colours;
    colours[0] = "#FF0000";
    // The opening tag <style> is 7 characters long; it is cut off and replaced by one with a type.
    // The type matters: the rule search passes over a style element without it, so a later OK
    // would not find this block and would add another.
    const std::string block = "<style type=\"text/css\">" + calculate_sb_html(colours).substr(7);
    EXPECT_EQ(ok_with("<html><head>\r\n<title>t</title></head><body></body></html>", colours),
              "<html><head>" + block + "\r\n<title>t</title></head><body></body></html>");

    memory_editor ed("<html><head>\r\n<title>t</title></head>");
    tag_attribute_lists lists;
    page_properties_fields fields;
    fields.title = "t";
    fields.meta_keywords = "K";
    fields.custom_scrollbar = true;
    apply_page_properties(ed, lists, *builtin_tags, fields);
    const std::string text(ed.text());
    // The length of <html><head>, 6 + 6, so the block starts directly behind the head tag.
    EXPECT_EQ(text.find("<style type=\"text/css\">"), 12u);
    // Style block and meta lines go in at the same place; this fixes which of them comes first.
    EXPECT_LT(text.find("</style>"), text.find("<meta name=\"Keywords\""));
}

// The page's rule has one of the seven properties. The first OK changes that one and adds six; the
// second finds all seven and changes values only.
TEST(scrollbar_rule_writer, sets_an_existing_body_rule_in_place_and_adds_what_it_lacks) {
    const std::string page = "<html><head><title>t</title><style type=\"text/css\">\r\nbody{scrollbar-face-color:#000000;}\r\n"
                             "</style></head><body></body></html>";
    const std::string once = ok_with(page, numbered);
    EXPECT_EQ(occurrences(once, "<style"), 1u);
    EXPECT_EQ(occurrences(once, "scrollbar-"), 7u);
    // The face colour is row 3 and so gets c3. It remains the first declaration of the rule and
    // keeps its form without a blank after the colon.
    EXPECT_NE(once.find("body{scrollbar-face-color:c3;"), std::string::npos) << "set where it stood";
    EXPECT_EQ(rule_values(once), (std::vector<std::string>(numbered.begin(), numbered.end())));

    const scrollbar_colours second{"d0", "d1", "d2", "d3", "d4", "d5", "d6"};
    const std::string twice = ok_with(once, second);
    EXPECT_EQ(occurrences(twice, "scrollbar-"), 7u) << "all seven replaced, none added";
    EXPECT_EQ(rule_values(twice), (std::vector<std::string>(second.begin(), second.end())));
    // The second set of values is as long as the first, character for character, so an equal size
    // shows that nothing else was added or dropped.
    EXPECT_EQ(twice.size(), once.size());
}

struct rule_case {
    std::string name;
    std::string style;  // the page's style element
    // True if the search accepts the page's own rule, which is then filled in; false if a second
    // style element is expected.
    bool found;
};

class scrollbar_rule_search : public ::testing::TestWithParam<rule_case> {};

TEST_P(scrollbar_rule_search, finds_the_rule_or_adds_an_element) {
    const std::string page = "<html><head><title>t</title>" + GetParam().style + "</head><body></body></html>";
    const std::string after = ok_with(page, numbered);
    // The closing tag reads "</style" and is not counted, so this is the number of style elements:
    // the page's own, plus a new one where its rule was not accepted.
    EXPECT_EQ(occurrences(after, "<style"), GetParam().found ? 1u : 2u);
    if (GetParam().found) {
        EXPECT_EQ(occurrences(after, "scrollbar-"), 7u);
    }
}

// The cases mark the limits of the search. Selector and type match in any letter case, and body
// may stand in a selector list or a later rule. The type has to be there and be text/css. A
// comment opener or a tab before the selector, or a rule without declarations, means that no rule
// is found.
INSTANTIATE_TEST_SUITE_P(
    pages, scrollbar_rule_search,
    ::testing::Values(
        rule_case{"capitalised_body", "<style type=\"text/css\">\r\nBody{color:red}</style>", true},
        rule_case{"upper_case_body_and_type", "<style TYPE=\"TEXT/CSS\">\r\nBODY{color:red}</style>", true},
        rule_case{"body_after_another_selector", "<style type=\"text/css\">p, body{color:red}</style>", true},
        rule_case{"body_as_a_later_rule", "<style type=\"text/css\">p{color:blue}\r\nbody{color:red}</style>", true},
        rule_case{"no_type", "<style>body{color:red}</style>", false},
        rule_case{"another_type", "<style type=\"text/less\">body{color:red}</style>", false},
        rule_case{"a_comment_opener_before_the_rule", "<style type=\"text/css\"><!--\r\nbody{color:red}</style>", false},
        rule_case{"a_tab_before_the_selector", "<style type=\"text/css\">\tbody{color:red}</style>", false},
        rule_case{"an_empty_rule", "<style type=\"text/css\">body{}</style>", false}),
    testing::case_name{});

TEST(scrollbar_rule_writer, writes_a_colour_name_unchanged) {
    scrollbar_colours colours = numbered;
    colours[3] = "red";
    const std::string after =
        ok_with("<head><title>t</title><style type=\"text/css\">body{color:blue}</style></head>", colours);
    // Index 3 is the face colour's row in the list that rule_values returns.
    EXPECT_EQ(rule_values(after)[3], "red");
}

TEST(scrollbar_rule_writer, a_typed_colour_stays_inside_its_declaration) {
    scrollbar_colours colours = numbered;
    // Typed raw, this would close the rule and the style element and start a script.
    colours[3] = "red}</style><script>x()</script>";
    // A brace or an opening angle bracket becomes a backslash, its hexadecimal code and a blank: }
    // gives \7D and < gives \3C. The blank ends the escape in CSS; without it a following letter
    // such as the c of a word could be read as one more digit. The slash, the parentheses and the
    // closing bracket stay.
    const std::string escaped = "red\\7D \\3C /style>\\3C script>x()\\3C /script>";
    EXPECT_NE(calculate_sb_html(colours).find("scrollbar-face-color: " + escaped + ";"), std::string::npos);
    const std::string after =
        ok_with("<head><title>t</title><style type=\"text/css\">body{color:blue}</style></head>", colours);
    // The property is read back as it stands in the style text, still escaped.
    EXPECT_EQ(rule_values(after)[3], escaped);
    // The one closing tag is the page's own.
    EXPECT_EQ(occurrences(after, "</style>"), 1u) << after;
    // The preview writes the colour into rules of its own, so the escaping has to reach those as
    // well as the style block.
    EXPECT_NE(scrollbar_preview_page(colours).find("background-color:" + escaped + ";"), std::string::npos);
}

TEST(scrollbar_preview_page, keeps_the_style_block_and_paints_each_colour_on_the_browsers_own_bar) {
    scrollbar_colours colours = numbered;
    colours[0] = "#FF0000";
    const std::string page = scrollbar_preview_page(colours);
    // A search backwards from position 0 can match only at 0, so this asks whether the page starts
    // with the text.
    EXPECT_EQ(page.rfind("<html><head>" + calculate_sb_html(colours), 0), 0u);
    // The two closing tags are 7 characters each, 14 together.
    EXPECT_EQ(page.substr(page.size() - 14), "</head></html>");
    EXPECT_NE(page.find("::-webkit-scrollbar-track{background-color:c6}"), std::string::npos);
    // The four edges of the bar's handle each take another row: top c1 (3dlight), left c2
    // (highlight), right c4 (shadow), bottom c5 (darkshadow), with the face c3 as background.
    EXPECT_NE(page.find("background-color:c3;border-top-color:c1;border-left-color:c2;border-right-color:c4;"
                        "border-bottom-color:c5"),
              std::string::npos);
    // Without this the bar would be missing from a preview too short to need scrolling.
    EXPECT_NE(page.find("overflow-y:scroll"), std::string::npos);
    // The arrow colour reaches each button's picture encoded, never as raw text in the rule.
    EXPECT_EQ(occurrences(page, "fill%3D%27%23FF0000%27"), 4u);
    // The quote and the parenthesis would end a quoted URL, and the braces would then open a body
    // rule of their own.
    colours[0] = "\"){}body{background:red}";
    const std::string typed = scrollbar_preview_page(colours);
    EXPECT_EQ(occurrences(typed, "body{background:red}"), 0u) << "neither the block nor a picture's rule is ended";
    // The typed text must still be there in escaped form; the check above would also pass if it
    // had simply been left out.
    EXPECT_GE(occurrences(typed, "body\\7B background:red\\7D "), 1u) << typed;
}

}  // namespace
}  // namespace dravik

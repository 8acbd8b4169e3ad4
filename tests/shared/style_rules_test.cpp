/*
 * Checks finding, reading and rewriting rules in the style elements of a page. A search answers
 * "rule|start|tag_end", three byte positions counted from 1: the matched selector, the "<" of the
 * style tag and its ">". The fixture splits that answer and hands the parts to the property calls,
 * so a page must be in its editor before get or set is used. For random sheets the expected
 * answers come from a second, plainer implementation in the reference namespace, which shares the
 * position helpers with the code under test; those have a test of their own.
 */
#include "shared/style_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shared/ascii_case.h"
#include "shared/attribute_parsing.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_nodes.h"
#include "support/random_markup.h"

namespace dravik {
namespace {

// -1 in the fields stands for "no rule", which is what split_answer returns when the search found
// nothing.
struct found_rule {
    std::int32_t rule = -1, start = -1, tag_end = -1;
};

found_rule split_answer(const std::string& answer) {
    found_rule found;
    // The no-rule answer has no bars to split at, so it has to leave before the searches below.
    if (answer == css_no_rule) return found;
    // In "38|13|35" the bars are at offsets 2 and 5, so the middle field is the 5 - 2 - 1 = 2
    // bytes from offset 3.
    const std::size_t first = answer.find('|'), second = answer.find('|', first + 1);
    found.rule = std::stoi(answer.substr(0, first));
    found.start = std::stoi(answer.substr(first + 1, second - first - 1));
    found.tag_end = std::stoi(answer.substr(second + 1));
    return found;
}

struct style_page : ::testing::Test {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    memory_editor ed;

    std::string find(const std::string& text, std::string_view selector) {
        ed.set_text(text);
        return css_find_selector_rule(ed, *dictionary, selector);
    }
    std::string get(std::string_view selector, std::string_view property) {
        // Searches anew on each call, because an earlier set may have moved the bytes. When
        // nothing matches, -1 goes on to the property call for all three positions.
        const found_rule r = split_answer(css_find_selector_rule(ed, *dictionary, selector));
        return css_get_property(ed, r.rule, r.start, r.tag_end, property);
    }
    void set(std::string_view selector, std::string_view property, std::string_view value) {
        const found_rule r = split_answer(css_find_selector_rule(ed, *dictionary, selector));
        css_set_property(ed, property, value, r.rule, r.start, r.tag_end);
    }
};

const std::string css_open = "<style type=\"text/css\">";  // 23 bytes: a first rule at 24

const std::string body_page =
    "<html><head><style type=\"text/css\">\r\nbody{scrollbar-face-color:#FF0000;\r\n}\r\n</style></head></html>";

TEST_F(style_page, the_body_rule_is_found_read_and_changed_in_place) {
    EXPECT_EQ(find(body_page, "BODY"), "38|13|35");
    EXPECT_EQ(get("BODY", "SCROLLBAR-FACE-COLOR"), "#FF0000");

    set("BODY", "scrollbar-face-color", "#0000FF");
    std::string expected = body_page;
    // Old and new value are both 7 bytes long, and the bytes around them, line breaks included,
    // must stay as they are.
    expected.replace(expected.find("#FF0000"), 7, "#0000FF");
    EXPECT_EQ(ed.text(), expected);
}

TEST_F(style_page, a_missing_declaration_is_added_before_the_closing_brace) {
    find(body_page, "body");
    set("body", "scrollbar-track-color", "#00FF00");
    // The insertion is a CR LF, the declaration and a closing semicolon. It also starts with a
    // semicolon here, because a CR LF stands between the last ";" and the brace; a blank in that
    // place, as in the next test, does not lead to one.
    EXPECT_EQ(ed.text(), "<html><head><style type=\"text/css\">\r\nbody{scrollbar-face-color:#FF0000;\r\n\r\n;"
                         "scrollbar-track-color : #00FF00;}\r\n</style></head></html>");
    EXPECT_EQ(get("body", "scrollbar-track-color"), "#00FF00");
}

TEST_F(style_page, a_last_declaration_with_its_semicolon_gets_no_second_one) {
    find("<style type=\"text/css\">p {color:red; }</style>", "p");
    set("p", "margin", "0");
    EXPECT_EQ(ed.text(), "<style type=\"text/css\">p {color:red; \r\nmargin : 0;}</style>");
}

TEST_F(style_page, text_after_the_end_tag_is_never_read_nor_rewritten) {
    // The rule is still open at the end tag, so the nearest "}" belongs to the script. A search
    // gives no answer for such a rule, which is why the positions 24, 1 and 23 are passed by hand.
    const std::string page = css_open + "body{color:red</style><script>var a = {b:1};</script>";
    ed.set_text(page);
    EXPECT_EQ(css_get_property(ed, 24, 1, 23, "color"), css_no_property);
    EXPECT_EQ(css_get_property(ed, 24, 1, 23, "b"), css_no_property);
    css_set_property(ed, "color", "blue", 24, 1, 23);
    EXPECT_EQ(ed.text(), page);
}

// A "}" that closes no rule (the end of an @media block, or a typo) is skipped: the reader takes
// the selectors after it, and a property set from any position before the rule is written inside
// that rule, never beside the stray brace.
struct stray_brace_case {
    const char* name;
    std::string sheet;
    std::string read_after;  // the caller's position is the byte after this start of the sheet
    std::vector<std::string> selectors;
    const char* property;
    std::string written;  // the sheet after the property is set to "3"
};

class stray_braces : public style_page, public ::testing::WithParamInterface<stray_brace_case> {};

TEST_P(stray_braces, read_and_written_as_one_rule) {
    const stray_brace_case& c = GetParam();
    const std::string page = css_open + c.sheet + "</style>";
    ed.set_text(page);
    // Positions count from 1: after "a{x:1}" this is 23 + 6 + 1 = 30, the byte right behind the
    // first rule, and with an empty read_after it is 24.
    const auto position = static_cast<std::int32_t>(css_open.size() + c.read_after.size() + 1);
    std::vector<std::string> selectors;
    // The parser gives one record for each pair of selector and declaration, so neighbours with
    // the same tag are folded into one entry.
    for (const clscssat& record : css_parse_rule(page, position, 1, 23))
        if (selectors.empty() || selectors.back() != record.tag) selectors.push_back(record.tag);
    EXPECT_EQ(selectors, c.selectors);
    css_set_property(ed, c.property, "3", position, 1, 23);
    EXPECT_EQ(ed.text(), css_open + c.written + "</style>");
}

// A property the rule already has is replaced where it stands, and one it lacks is added before
// its closing brace. With an empty selector list there is no record to go by, and the sheet must
// stay as it was. In the last case "z" exists only in the following rule, which must not be
// mistaken for the one being set.
INSTANTIATE_TEST_SUITE_P(
    style_rules, stray_braces,
    ::testing::Values(
        stray_brace_case{"text_and_a_stray_brace_before_the_rule", "a{x:1}\r\nnote}b{y:2}", "a{x:1}", {"b"}, "z",
                         "a{x:1}\r\nnote}b{y:2\r\n;z : 3;}"},
        stray_brace_case{"blank_and_a_stray_brace_before_the_rule", "a{x:1} }b{y:2}", "a{x:1}", {"b"}, "z",
                         "a{x:1} }b{y:2\r\n;z : 3;}"},
        stray_brace_case{"stray_brace_after_a_comma", "h1,}p{y:2}", "", {"p"}, "y", "h1,}p{y:3}"},
        stray_brace_case{"end_of_a_media_block", "@media print{a{x:1}}\r\nb{y:2}", "@media print{a{x:1}", {"b"}, "y",
                         "@media print{a{x:1}}\r\nb{y:3}"},
        stray_brace_case{"stray_brace_before_an_empty_selector_list", "a{x:1} }{y:2}", "a{x:1}", {}, "y",
                         "a{x:1} }{y:2}"},
        stray_brace_case{"rule_after_the_stray_rule_is_untouched", "note}b{y:2}c{z:4}", "", {"b"}, "z",
                         "note}b{y:2\r\n;z : 3;}c{z:4}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct find_case {
    const char* name;
    std::string text;
    const char* selector;
    std::string expected;  // the answer, or what it begins with before "|"
};

class finding : public style_page, public ::testing::WithParamInterface<find_case> {};

TEST_P(finding, answers_the_rule_or_minus_one) {
    const find_case& c = GetParam();
    const std::string answer = find(c.text, c.selector);
    // For "-1" there is no bar, find gives npos and substr keeps the whole answer.
    EXPECT_EQ(answer.substr(0, answer.find('|')), c.expected) << answer;
}


// css_open fills bytes 1 to 23, so in "h1, body" the second selector is at 24 + 4 = 28. In the
// case with two elements the first takes 23 + 6 + 8 = 37 bytes, the second tag ends at 60 and its
// rule starts at 61. A comment opener is not skipped but joined to the selector behind it, giving
// "<!--p", which no longer equals "p". Without an end tag the search does not go past the first
// rule.
INSTANTIATE_TEST_SUITE_P(
    style_rules, finding,
    ::testing::Values(
        find_case{"type_in_capitals_is_searched", "<style type=\"TEXT/CSS\">p{a:b}</style>", "p", "24"},
        find_case{"plain_text_type_is_not", "<style type=\"text/plain\">p{a:b}</style>", "p", "-1"},
        find_case{"no_type_is_not", "<style>p{a:b}</style>", "p", "-1"},
        find_case{"second_rule_without_case", css_open + "a{x:y}\r\nbody{x:y}</style>", "BODY", "32"},
        find_case{"rule_after_the_end_tag_is_not", css_open + "a{x:y}</style><script>body{x:y}</script>", "body", "-1"},
        find_case{"only_the_first_rule_without_an_end_tag", css_open + "a{x:y}\r\nbody{x:y}", "body", "-1"},
        find_case{"first_rule_without_an_end_tag", css_open + "body{x:y}", "body", "24"},
        find_case{"no_declaration_no_rule", css_open + "body{}body{x}</style>", "body", "-1"},
        find_case{"second_selector_past_comma_and_space", css_open + "h1, body {x:y}</style>", "body", "28"},
        find_case{"blank_lines_before_the_first_selector", css_open + "\r\n  p{x:y}</style>", "p", "28"},
        find_case{"comment_opener_hides_the_first_rule", css_open + "\r<!--\rp {\r\r}\rh1 {x:y}\r-->\r</style>", "p", "-1"},
        find_case{"rule_after_the_comment_opener_rule", css_open + "\r<!--\rp {x:y}\rh1 {x:y}\r-->\r</style>", "h1", "38"},
        find_case{"open_brace_without_close_gives_nothing", css_open + "p{x:y</style>h1{}", "p", "-1"},
        find_case{"later_element_is_searched", "<style type=\"text/css\">a{x:y}</style>" + css_open + "p{x:y}</style>", "p", "61"},
        find_case{"run_of_closing_braces_shares_one_body", css_open + "}}p}q{x:y}</style>", "q", "28"},
        find_case{"empty_selector_list_has_no_selector", css_open + "a{x:y}\r\n{x:y}</style>", "", "-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(style_rule_positions, follow_the_commas_semicolons_and_colons) {
    // The "{" is byte 8, so declarations are counted from 9. The answer is -1 for a fourth
    // selector, for a value when no colon follows byte 19, and for the start position 0, which
    // lies before the text.
    const std::string text = "a , b,c{ x : 1 ;y:2}";
    EXPECT_EQ(css_selector_position(text, 0, 1), 1);
    EXPECT_EQ(css_selector_position(text, 1, 1), 5);
    EXPECT_EQ(css_selector_position(text, 2, 1), 7);
    EXPECT_EQ(css_selector_position(text, 3, 1), -1);
    EXPECT_EQ(css_declaration_position(text, 0, 9), 10);
    EXPECT_EQ(css_declaration_position(text, 1, 9), 17);
    EXPECT_EQ(css_value_position(text, 10), 14);
    EXPECT_EQ(css_value_position(text, 19), -1);
    EXPECT_EQ(css_selector_position(text, 0, 0), -1);
}

TEST(style_rule_parse, spaces_around_colon_and_semicolon_are_left_out) {
    const std::string text = css_open + "h1, p { color : red ;\r\n  margin:0}</style>";
    const css_declarations records = css_parse_rule(text, 24, 1, 23);
    // Two selectors times two declarations, in selector order: records 0 and 1 belong to h1,
    // records 2 and 3 to p.
    ASSERT_EQ(records.size(), 4u);
    // In order: the selector and its position, the property name and its position, the position of
    // the value, its text and its length.
    const clscssat first{"h1", 24, "color", 32, 40, "red", 3};
    EXPECT_EQ(records[0], first);
    EXPECT_EQ(records[1].atname, "margin");
    EXPECT_EQ(records[1].atnamepos, 45);  // at the CR: only spaces are passed over
    EXPECT_EQ(records[2].tag, "p");
    EXPECT_EQ(records[2].tagpos, 28);
    EXPECT_EQ(text.substr(static_cast<std::size_t>(records[1].atvalpos - 1), 1), "0");
}

TEST_F(style_page, setting_keeps_the_caret_the_view_and_an_equal_value_changes_nothing) {
    find(body_page + "\r\n<p>after</p>", "body");
    const std::size_t caret = ed.text().find("after");
    ed.set_selection({caret, 2});
    int changes = 0;
    // Counting the changes shows a write of an equal value, which the text alone could not reveal.
    ed.add_change_listener([&changes] { ++changes; });
    set("body", "scrollbar-face-color", "#FF0000");
    EXPECT_EQ(changes, 0);
    set("body", "scrollbar-face-color", "red");
    EXPECT_EQ(changes, 1);
    // "#FF0000" has 7 bytes and "red" has 3, so everything behind the value moves back by 4 and
    // the selection has to move with it.
    EXPECT_EQ(ed.selection(), (text_range{caret - 4, 2}));
    EXPECT_EQ(ed.selected_text(), "af");
}

TEST_F(style_page, a_value_longer_than_sixteen_bits_is_replaced_whole) {
    find(body_page, "body");
    // 70000 does not fit into 16 bits: a length cut to them would be 70000 - 65536 = 4464 and
    // would leave most of the old value behind.
    const std::string huge(70000, 'x');
    set("body", "scrollbar-face-color", huge);
    EXPECT_EQ(get("body", "scrollbar-face-color"), huge);
    set("body", "scrollbar-face-color", "#FF0000");
    EXPECT_EQ(ed.text(), body_page);
}

// Setting every property of every rule to its own value, and to a new one and back.
TEST_F(style_page, round_trips_leave_the_bytes_as_they_were) {
    const std::vector<std::string> corpus = {
        css_open + "\r<!--\rp {\r\r}\rh1 {color:red;\rmargin : 0 ;}\r-->\r</style>",
        css_open + "\r\nbody { color : #000 ;\r\n\tbackground:url(a.png) }\r\na, b{x:1;y:2;}\r\n</style>",
        css_open + "/* a comment: { } */ p{font-family:\"Caf\xC3\xA9\"; width : 10px}</style>",
        css_open + "div\t{ padding:1px\r\n 2px ;}</style>",
        css_open + "a{x:1} }{y:2}\r\n@media print{b{z:3}}\r\nnote}c, }d{w:4}</style>",
    };
    for (const std::string& page : corpus) {
        ed.set_text(page);
        const std::vector<clshtnode> styles = find_tag_nodes(ed, *dictionary, "style");
        ASSERT_EQ(styles.size(), 1u);
        // Starts at the ">" of the style tag and then goes on from the byte after each "}", stray
        // ones included, until the end tag.
        for (std::int32_t p = styles[0].sepos; p > 0 && p < styles[0].epos;) {
            for (const clscssat& record : css_parse_rule(ed.text(), p, styles[0].spos, styles[0].sepos)) {
                // The raw bytes are cut from the text because atvalue has its line breaks taken
                // out; writing atvalue back would not restore "1px\r\n 2px".
                const std::string raw(ed.text().substr(static_cast<std::size_t>(record.atvalpos - 1),
                                                       static_cast<std::size_t>(record.atvallen)));
                css_set_property(ed, record.atname, raw, record.tagpos, styles[0].spos, styles[0].sepos);
                ASSERT_EQ(ed.text(), page) << record.atname;
                css_set_property(ed, record.atname, "new", record.tagpos, styles[0].spos, styles[0].sepos);
                // The old value must be back before the next record is used, since the positions
                // of all the records were taken from the unchanged page.
                css_set_property(ed, record.atname, raw, record.tagpos, styles[0].spos, styles[0].sepos);
                ASSERT_EQ(ed.text(), page) << record.atname;
            }
            const std::size_t next = ed.text().find('}', static_cast<std::size_t>(p - 1));
            // next counts from 0, so next + 1 is the position of the brace and next + 2 that of
            // the byte behind it. 0 ends the loop when no brace is left.
            p = next == std::string::npos ? 0 : static_cast<std::int32_t>(next + 2);
        }
    }
}

// The plain steps, one search after another from each position, with the mends: every search
// stops at the element's end tag, every selector compares without case, a "{" without "}" gives
// nothing, and a "}" between the rule's start and its "{" moves the start past it.
namespace reference {

// Drops the listed bytes wherever they stand, not just at the ends: "b c" without blanks is "bc".
std::string strip(std::string_view s, std::string_view dropped) {
    std::string out;
    for (char c : s)
        if (dropped.find(c) == std::string_view::npos) out += c;
    return out;
}

// Empty pieces are kept, so "a," gives "a" and an empty one, but an empty string gives no piece at
// all. That is why a "{" with nothing before it has no selector, not even an empty one.
std::vector<std::string> split(const std::string& s, char at) {
    std::vector<std::string> pieces;
    if (s.empty()) return pieces;
    std::size_t from = 0;
    for (std::size_t next; (next = s.find(at, from)) != std::string::npos; from = next + 1)
        pieces.push_back(s.substr(from, next - from));
    pieces.push_back(s.substr(from));
    return pieces;
}

// Only spaces are cut off. Line breaks at either end stay and count towards the length of the
// value.
std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// r, s and e are positions counted from 1, as in the answers; cut, b, o and c are offsets counted
// from 0. Braces at or beyond cut, where the end tag begins, are treated as missing.
css_declarations parse(std::string_view text, std::int32_t r, std::int32_t s, std::int32_t e, std::size_t cut) {
    const std::size_t last = text.rfind('}', static_cast<std::size_t>(r - 1));
    // The rule starts behind the last "}" at or before r. If there is none, or it stands before
    // the style element, the rule starts right behind the start tag: e = 23 as a position is the
    // ">", and as an offset the byte after it.
    std::size_t b = last == std::string::npos || last + 1 < static_cast<std::size_t>(s) ? static_cast<std::size_t>(e) : last + 1;
    const std::size_t o = text.find('{', b);
    if (o == std::string::npos || o >= cut) return {};
    // Takes the last "}" before the "{", so in "h1,}p{y:2}" the start moves to "p" and h1 is no
    // selector of the rule.
    if (const std::size_t stray = text.rfind('}', o); stray != std::string::npos && stray >= b) b = stray + 1;
    const std::size_t c = text.find('}', o);
    if (c == std::string::npos || c >= cut) return {};
    css_declarations records;
    const std::vector<std::string> selectors = split(strip(text.substr(b, o - b), "\r\n "), ',');
    const std::vector<std::string> body = split(std::string(text.substr(o + 1, c - o - 1)), ';');
    for (std::size_t j = 0; j < selectors.size(); ++j)
        for (std::size_t i = 0; i < body.size(); ++i) {
            const std::size_t colon = body[i].find(':');
            // A piece without a colon gives no record but still uses up its i, because the
            // position helper counts semicolons.
            if (colon == std::string::npos) continue;
            clscssat record;
            record.tag = selectors[j];
            record.tagpos = css_selector_position(text, static_cast<int>(j), static_cast<std::int32_t>(b + 1));
            record.atname = strip(body[i].substr(0, colon), "\r\n ");
            // The order matters: the length is taken after the blanks are trimmed but before line
            // breaks are dropped, so it covers the bytes in the text. "1px\r\n 2px" has length 9,
            // while its atvalue "1px 2px" has 7 bytes.
            const std::string value = trim(body[i].substr(colon + 1));
            record.atvalue = strip(value, "\r\n");
            record.atvallen = static_cast<std::int32_t>(value.size());
            // o is an offset, so o + 2 is the position of the first byte behind the "{".
            record.atnamepos = css_declaration_position(text, static_cast<int>(i), static_cast<std::int32_t>(o + 2));
            record.atvalpos = css_value_position(text, record.atnamepos);
            records.push_back(record);
        }
    return records;
}

std::string find(const editor& ed, const tag_dictionary& dictionary, std::string_view selector) {
    const std::string_view text = ed.text();
    tag_attribute_lists lists;
    const editor_text_mirror mirror(ed);
    for (const clshtnode& n : find_tag_nodes(ed, dictionary, "style")) {
        parse_tag_attributes_at(lists, mirror, dictionary, n.spos, false);
        if (to_ascii_lower(get_attribute_value(lists, "type")) != "text/css" || n.sepos == 0) continue;
        // epos is the position of the end tag and 0 where there is none; in that case the whole
        // rest of the text may be searched.
        const std::size_t cut = n.epos > 0 ? static_cast<std::size_t>(n.epos - 1) : text.size();
        // Gives the full answer for the rule at p, or an empty string. An answer has two bars in
        // it, so it can't be mistaken for the empty one.
        const auto match = [&](std::int32_t p) -> std::string {
            for (const clscssat& r : parse(text, p, n.spos, n.sepos, cut))
                if (equals_ignoring_case(r.tag, selector))
                    return std::to_string(r.tagpos) + "|" + std::to_string(n.spos) + "|" + std::to_string(n.sepos);
            return "";
        };
        std::int32_t p = n.sepos;
        if (std::string a = match(p); !a.empty()) return a;
        // Without an end tag epos is 0 and the loop never runs, which leaves the first rule as the
        // only one tried.
        while (p <= n.epos && p != 0) {
            const std::size_t close = text.find('}', static_cast<std::size_t>(p - 1));
            if (close == std::string::npos || close >= cut) break;
            p = static_cast<std::int32_t>(close + 2);
            if (std::string a = match(p); !a.empty()) return a;
        }
    }
    return "-1";
}

}  // namespace reference

TEST_F(style_page, random_style_sheets_answer_as_the_plain_steps_do) {
    const std::vector<std::string_view> pieces = {"<style type=\"text/css\">", "</style>", "<STYLE type=text/css>",
                                                  "<style>", "a", "b c", "A", ",", " ", "  ", "\t", "\r\n", "\n", "\r",
                                                  "{", "}", ";", ":", "\xC3\xA9", "<", ">"};
    std::mt19937 random(56);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = testing::random_markup(random, std::uniform_int_distribution<std::size_t>(0, 60)(random), pieces);
        ed.set_text(text);
        // "bc" can match only because blanks are taken out of "b c". "a,a" can match nothing,
        // since selector lists are split at their commas.
        for (const char* selector : {"a", "A", "bc", "", "a,a"}) {
            const std::string answer = css_find_selector_rule(ed, *dictionary, selector);
            ASSERT_EQ(answer, reference::find(ed, *dictionary, selector)) << ::testing::PrintToString(text) << " " << selector;
            if (answer == css_no_rule) continue;
            const found_rule r = split_answer(answer);
            // tag_end is the position of the ">" and so also the offset of the byte after it,
            // where the look for the end tag starts. With no end tag found, the length of the text
            // takes its place.
            const std::size_t cut = ascii_ifind(text, "</style>", static_cast<std::size_t>(r.tag_end));
            const css_declarations expected = reference::parse(text, r.rule, r.start, r.tag_end, std::min(cut, text.size()));
            ASSERT_EQ(css_parse_rule(text, r.rule, r.start, r.tag_end), expected) << ::testing::PrintToString(text);
            for (const char* property : {"b c", "bc", "A", "a"}) {
                // The first record with the name decides, so of two declarations of one property
                // the earlier is read. "b c" stays without a value, as names lose their blanks in
                // parsing.
                std::string value(css_no_property);
                for (const clscssat& record : expected)
                    if (equals_ignoring_case(record.atname, property)) {
                        value = record.atvalue;
                        break;
                    }
                ASSERT_EQ(css_get_property(ed, r.rule, r.start, r.tag_end, property), value) << ::testing::PrintToString(text);
            }
        }
    }
}

TEST_F(style_page, random_bytes_and_positions_never_read_outside_the_text) {
    const std::vector<std::string_view> pieces = {"<style type=\"text/css\">", "</style>", "{", "}", ";", ":", ",",
                                                  " ", "\r\n", "a", "b"};
    std::mt19937 random(5602);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = testing::random_markup(random, std::uniform_int_distribution<std::size_t>(0, 80)(random), pieces);
        ed.set_text(text);
        // Reaches two beyond either end, so negative positions, 0 and positions behind the last
        // byte all come up, as do ends that lie before their starts.
        std::uniform_int_distribution<std::int32_t> position(-2, static_cast<std::int32_t>(text.size()) + 2);
        const std::string answer = css_find_selector_rule(ed, *dictionary, "a");
        ASSERT_TRUE(answer == css_no_rule || answer.find('|') != std::string::npos);
        const std::int32_t r = position(random), s = position(random), e = position(random);
        // The results of these calls are not looked at; what counts is that they return for any
        // positions.
        css_parse_rule(text, r, s, e);
        css_get_property(ed, r, s, e, "a");
        css_selector_position(text, position(random), position(random));
        css_declaration_position(text, position(random), position(random));
        css_value_position(text, position(random));
        css_set_property(ed, "a", "v", r, s, e);
        const std::string after(ed.text());
        // Nothing but an insertion or a replacement by "v" happens, and only with positions that fit.
        if (s < 1 || e < s || e > static_cast<std::int32_t>(text.size()) || r < 1 || r > static_cast<std::int32_t>(text.size())) {
            ASSERT_EQ(after, text);
        }
    }
}

}  // namespace
}  // namespace dravik

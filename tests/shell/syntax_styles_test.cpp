/*
 * Checks how a colouring file of tag groups becomes one style per tag slot. The fixture turns
 * group structs into XML, writes them to a temporary folder and loads them into one set of style
 * tables, which persists between loads within a test. Tag styles start afresh with each load,
 * while the attribute value style stays until a group replaces it. Tag colours are kept as decimal
 * text, where empty means no colour, and the attribute value colours as numbers; both have red in
 * the lowest byte. The last test runs the shipped file through the same loader.
 */
#include "shell/syntax_styles.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/temp_folder.h"

namespace dravik {
namespace {

// One <el> element of the file. The defaults describe plain black on white with each switch off,
// so a test names only the fields it is about, in this order.
struct group {
    std::string type;
    std::vector<std::string> tags;
    std::string textcolor = "#000000";
    std::string backgcolor = "#FFFFFF";
    std::string bold = "FALSE";
    std::string italic = "FALSE";
    std::string underline = "FALSE";
};

// Pastes the fields in unescaped, so group texts must not contain "<" or "&", or the XML would no
// longer mean what the test intends.
std::string style_file(const std::vector<group>& groups) {
    std::string out = "<colors>";
    for (const group& g : groups) {
        out += "<el><type>" + g.type + "</type><tags>";
        for (const std::string& t : g.tags) out += "<tag>" + t + "</tag>";
        out += "</tags><textcolor>" + g.textcolor + "</textcolor><backgcolor>" + g.backgcolor +
               "</backgcolor><bold>" + g.bold + "</bold><italic>" + g.italic + "</italic><underline>" +
               g.underline + "</underline></el>";
    }
    return out + "</colors>";
}

struct syntax_styles_fixture : ::testing::Test {
    testing::temp_folder dir;
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    // Bound to the object that tags owns, so tags has to stay declared before it: members are
    // initialized in order of declaration.
    const tag_dictionary& dictionary = *tags;
    syntax_style_tables styles;

    load_report load(const std::vector<group>& groups) {
        // Each call writes to the same file name, so a second load in a test replaces the first
        // file while styles carries over.
        return load_syntax_coloring(dir.write("html_syntax_coloring.xml", style_file(groups)), dictionary, styles);
    }
    // For names the dictionary knows. An unknown name gives no_tag, which is no slot to index
    // with.
    size_t tag(const char* name) { return static_cast<size_t>(dictionary.findtag(name)); }
};

TEST_F(syntax_styles_fixture, a_group_styles_its_tags_and_the_later_group_wins) {
    const load_report report = load({
        {"HTML Table Tags", {"table", "td"}, "#0000FF", "#FFFF00", "TRUE", "FALSE", "true"},
        {"HTML Text Tags", {"B", "I", "td"}, "#00FF00", "#000000", "FALSE", "True", "FALSE"},
    });
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_EQ(styles.tag_text_colors[tag("table")], "16711680");  // blue 255 × 65536
    // "#FFFF00" has red 255, green 255 and blue 0: 255 + 255 × 256 = 65535.
    EXPECT_EQ(styles.tag_back_colors[tag("table")], "65535");
    EXPECT_TRUE(styles.tag_bold[tag("table")]);
    EXPECT_TRUE(styles.tag_underline[tag("table")]);
    EXPECT_FALSE(styles.tag_italic[tag("table")]);
    // td is named by both groups: the later one's style, switches included.
    EXPECT_EQ(styles.tag_text_colors[tag("td")], "65280");
    // Black is stored as "0", which differs from the empty text of a tag without a colour.
    EXPECT_EQ(styles.tag_back_colors[tag("td")], "0");
    EXPECT_FALSE(styles.tag_bold[tag("td")]);
    EXPECT_TRUE(styles.tag_italic[tag("td")]);
    EXPECT_FALSE(styles.tag_underline[tag("td")]);
    // Names in capitals style the dictionary's tags.
    EXPECT_EQ(styles.tag_text_colors[tag("b")], "65280");
    EXPECT_EQ(styles.tag_text_colors[tag("i")], "65280");
    // Without "HTML All Other Tags" the rest stays plain.
    EXPECT_EQ(styles.tag_text_colors[tag("p")], "");
    EXPECT_FALSE(styles.tag_bold[tag("p")]);
}

TEST_F(syntax_styles_fixture, only_true_in_any_case_switches_a_style_on) {
    // The value has to match as a whole: " TRUE" with its leading blank stays off, as do "yes" and
    // "1".
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"TRUE", true}, {"true", true}, {"tRuE", true}, {"yes", false}, {"1", false},
                 {"", false},    {" TRUE", false}, {"FALSE", false}};
    for (const auto& c : cases) {
        // The three switches get the same text, so each one is shown to follow the rule by itself.
        load({{"HTML Text Tags", {"p"}, "#000000", "#000000", c.text, c.text, c.text}});
        EXPECT_EQ(styles.tag_bold[tag("p")], c.on) << '"' << c.text << '"';
        EXPECT_EQ(styles.tag_italic[tag("p")], c.on) << '"' << c.text << '"';
        EXPECT_EQ(styles.tag_underline[tag("p")], c.on) << '"' << c.text << '"';
    }
}

TEST_F(syntax_styles_fixture, an_unknown_tag_is_passed_over_and_the_group_goes_on) {
    // The unknown and the empty name stand before "em", so a loader that gave up on the group at
    // the first bad name would leave em plain.
    load({{"HTML Text Tags", {"blink2", "", "em"}, "#FF0000"}});
    EXPECT_EQ(styles.tag_text_colors[tag("em")], "255");
    // Looks at each slot, including those without a name, so that neither bad name can have styled
    // some other slot.
    for (size_t t = 0; t < styles.tag_text_colors.size(); ++t)
        if (t != tag("em")) {
            EXPECT_EQ(styles.tag_text_colors[t], "") << t;
        }
}

TEST_F(syntax_styles_fixture, all_other_tags_fill_every_slot_still_without_a_colour) {
    // The catch-all group comes first in the file, and table must still end up blue and upright
    // rather than green and italic.
    load({
        {"HTML All Other Tags", {}, "#008000", "#FFFFFF", "FALSE", "TRUE"},
        {"HTML Table Tags", {"table", "tr"}, "#0000FF"},
    });
    EXPECT_EQ(styles.tag_text_colors[tag("table")], "16711680");
    EXPECT_FALSE(styles.tag_italic[tag("table")]);
    for (const char* other : {"a", "p", "html", "!--"}) {
        // "#008000" has green 128 alone: 128 × 256 = 32768.
        EXPECT_EQ(styles.tag_text_colors[tag(other)], "32768") << other;
        EXPECT_TRUE(styles.tag_italic[tag(other)]) << other;
    }
    // Slots the dictionary leaves empty are styled too.
    EXPECT_EQ(styles.tag_text_colors[150], "32768");
    EXPECT_EQ(styles.tag_text_colors[tag_slot_count - 1], "32768");
}

TEST_F(syntax_styles_fixture, the_attribute_value_style_is_kept_when_its_group_is_gone) {
    load({{"HTML Attribute Value", {}, "#FF8000", "#102030", "TRUE", "FALSE", "TRUE"}});
    // The bytes change places: "#FF8000" is red FF, green 80, blue 00, and the number holds blue,
    // green, red from the top down, giving 0x0080FF.
    EXPECT_EQ(styles.attr_value_text_color, 0x0080FFu);
    EXPECT_EQ(styles.attr_value_back_color, 0x302010u);
    EXPECT_TRUE(styles.attr_value_bold);
    EXPECT_FALSE(styles.attr_value_italic);
    EXPECT_TRUE(styles.attr_value_underline);

    // This file has no attribute value group, so the values of the first load have to survive,
    // unlike the tag styles.
    load({{"HTML Text Tags", {"p"}, "#0000FF"}});
    EXPECT_EQ(styles.attr_value_text_color, 0x0080FFu);
    EXPECT_TRUE(styles.attr_value_bold);
}

TEST_F(syntax_styles_fixture, each_load_starts_from_plain_tags) {
    load({{"HTML Table Tags", {"table"}, "#0000FF", "#FFFFFF", "TRUE"}});
    // The second file does not name table, so its blue and bold could only be left over from the
    // first load.
    load({{"HTML Text Tags", {"p"}, "#FF0000"}});
    EXPECT_EQ(styles.tag_text_colors[tag("table")], "");
    EXPECT_EQ(styles.tag_back_colors[tag("table")], "");
    EXPECT_FALSE(styles.tag_bold[tag("table")]);
}

TEST_F(syntax_styles_fixture, a_file_that_cannot_be_read_leaves_every_tag_plain_and_says_so) {
    // Sets a style for a tag and one for attribute values, so the failing loads below have
    // something to clear and something to keep.
    load({{"HTML Table Tags", {"table"}, "#0000FF"}, {"HTML Attribute Value", {}, "#FF0000"}});
    for (const std::string& text : {std::string(), std::string("<colors><el><type>")}) {
        // The empty entry stands for a file that is not there; the other is written out as XML
        // that breaks off before its elements are closed.
        const std::string path = text.empty() ? dir.file("absent.xml") : dir.write("broken.xml", text);
        const load_report report = load_syntax_coloring(path, dictionary, styles);
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.message.find(path), std::string::npos) << report.message;
        EXPECT_EQ(styles.tag_text_colors[tag("table")], "");
        // "#FF0000" is red 255 alone. A failed load clears the tag styles but leaves this value in
        // place.
        EXPECT_EQ(styles.attr_value_text_color, 255u);
    }
}

TEST(syntax_styles, the_shipped_file_has_the_fifteen_groups_and_only_known_tags) {
    const std::string path = std::string(DRAVIK_PROGRAM_DATA) + "/configuration/html_syntax_coloring.xml";
    // With position 0, rfind can match only at the very start, so a byte order mark or a blank
    // before the first "<" fails here.
    ASSERT_EQ(testing::read_file_bytes(path).rfind("<", 0), 0u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    ASSERT_EQ(doc.first_child(), doc.document_element()) << "the root element must come first";

    const std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    const tag_dictionary& dictionary = *tags;
    std::vector<std::string> types;
    for (pugi::xml_node el : doc.document_element().children("el")) {
        types.emplace_back(el.child_value("type"));
        for (const char* child : {"type", "tags", "textcolor", "backgcolor", "bold", "italic", "underline"})
            EXPECT_TRUE(el.child(child)) << types.back() << " lacks " << child;
        // The loader passes over names it does not know, so a misspelt tag would simply miss its
        // group's style. This check makes it show.
        for (pugi::xml_node t : el.child("tags").children("tag"))
            EXPECT_NE(dictionary.findtag(t.child_value()), no_tag) << types.back() << ": " << t.child_value();
        for (const char* colour : {"textcolor", "backgcolor"}) {
            const std::string code = el.child_value(colour);
            // Accepts "#" and six hex digits in capitals; "#0000ff" would fail.
            EXPECT_TRUE(code.size() == 7 && code[0] == '#' &&
                        code.find_first_not_of("0123456789ABCDEF", 1) == std::string::npos)
                << types.back() << " " << colour << " " << code;
        }
    }
    // The order is compared too, because a tag named by two groups takes the style of the later
    // one.
    EXPECT_EQ(types, (std::vector<std::string>{
                         "HTML Attribute Value", "HTML Form Tags", "HTML Image Tags", "HTML Script Tags",
                         "HTML Style Tags", "HTML Object Tags", "HTML Table Tags", "HTML Frame Tags",
                         "HTML Text Tags", "HTML Font Tags", "HTML Heading Tags", "HTML List Tags",
                         "HTML Global Structure Tags", "HTML All Other Tags", "HTML Text"}));

    syntax_style_tables styles;
    const load_report report = load_syntax_coloring(path, dictionary, styles);
    EXPECT_TRUE(report.ok) << report.message;
    // The shipped file has the "HTML All Other Tags" group, which also fills slots without a tag,
    // so no slot may be left without a colour.
    for (int t = 0; t < tag_slot_count; ++t) EXPECT_FALSE(styles.tag_text_colors[static_cast<size_t>(t)].empty()) << t;
}

}  // namespace
}  // namespace dravik

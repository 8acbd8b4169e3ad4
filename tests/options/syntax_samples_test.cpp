/*
 * Checks the sample text of each syntax group and the coloured spans laid over it. A span is a
 * start, a length and a colour, and later spans cover earlier ones: usually the whole text in the
 * group colour comes first, then quoted values, then plain text. The tests turn spans back into
 * the text they cover, so that expectations can be read without counting offsets. The group names
 * come partly from the syntax group list, which ties the two modules together.
 */
#include "options/syntax_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/syntax_groups.h"

namespace dravik {
namespace {

// The two colours differ from each other and from 0, the colour of plain text, so a span given the
// wrong one shows up in the comparison.
constexpr colour_value group_colour = 0x112233;
constexpr colour_value value_colour = 0x445566;

// A span as the text it covers and its colour.
struct span_text {
    std::string text;
    colour_value colour;
    // Needed for comparing whole vectors of spans. The stream operator below lets gtest print a
    // mismatch as text and colour.
    bool operator==(const span_text&) const = default;
};

std::ostream& operator<<(std::ostream& out, const span_text& s) { return out << '[' << s.text << "] " << s.colour; }

// substr cuts off a length that runs past the end and throws when the start lies beyond it. An
// overlong span could therefore look right here, which is why a separate test checks the bounds.
std::vector<span_text> spans_of(const syntax_sample& sample) {
    std::vector<span_text> spans;
    for (const coloured_span& s : sample.spans) spans.push_back({sample.text.substr(s.start, s.length), s.colour});
    return spans;
}

TEST(syntax_samples, each_group_is_drawn_whole_then_values_then_plain_text) {
    struct row {
        const char* group;
        std::string text;
        std::vector<span_text> spans;
    };
    const std::vector<row> rows{
        {"HTML All Other Tags", "<test_tag>\r\n</test_tag>", {{"<test_tag>\r\n</test_tag>", group_colour}}},
        {"HTML Font Tags",
         "<font size=\"+2\">Nimbrel Software</font>",
         {{"<font size=\"+2\">Nimbrel Software</font>", group_colour}, {"\"+2\"", value_colour}, {"Nimbrel Software", 0}}},
        {"HTML Frame Tags",
         "<frameset>\r\n<frame name=\"Top Frame\">\r\n <frame name=\"Main Frame\">\r\n</frameset>\r\n<noframes></noframes>",
         {{"<frameset>\r\n<frame name=\"Top Frame\">\r\n <frame name=\"Main Frame\">\r\n</frameset>\r\n<noframes></noframes>",
           group_colour},
          {"\"Top Frame\"", value_colour},
          {"\"Main Frame\"", value_colour}}},
        {"HTML Style Tags",
         "<style type=\"text/css\">\r\ndiv { letter-spacing:5px;}\r\n</style>",
         {{"<style type=\"text/css\">\r\ndiv { letter-spacing:5px;}\r\n</style>", group_colour},
          {"\"text/css\"", value_colour},
          {"div { letter-spacing:5px;}", 0}}},
        {"HTML Global Structure Tags",
         "<html>\r\n<body>Test</body>\r\n</html>",
         {{"<html>\r\n<body>Test</body>\r\n</html>", group_colour}, {"Test", 0}}},
        {"HTML Text", "This is plain text inside a html page", {{"This is plain text inside a html page", group_colour}}},
        {"HTML Attribute Value",
         "<a href=\"http://www.example.com/\">",
         {{"\"http://www.example.com/\"", group_colour}}},
    };
    for (const row& c : rows) {
        const auto sample = syntax_group_sample(c.group, group_colour, value_colour);
        ASSERT_TRUE(sample) << c.group;
        EXPECT_EQ(sample->text, c.text) << c.group;
        EXPECT_EQ(spans_of(*sample), c.spans) << c.group;
    }
}

TEST(syntax_samples, every_listed_group_has_a_sample_whose_spans_lie_inside_it) {
    for (const std::string& group : syntax_group_names()) {
        const auto sample = syntax_group_sample(group, group_colour, value_colour);
        ASSERT_TRUE(sample) << group;
        EXPECT_FALSE(sample->spans.empty()) << group;
        // A span may end exactly at the end of the text, so start plus length can equal the size
        // but not exceed it.
        for (const coloured_span& s : sample->spans) EXPECT_LE(s.start + s.length, sample->text.size()) << group;
    }
}

TEST(syntax_samples, a_value_takes_the_attribute_value_colour_in_every_sample_that_has_one) {
    for (const char* group : {"HTML Form Tags", "HTML Image Tags", "HTML Object Tags", "HTML Script Tags",
                              "HTML Table Tags"}) {
        const auto sample = syntax_group_sample(group, group_colour, 0x00FF00);
        ASSERT_TRUE(sample);
        // These samples have one quoted value and no plain text, which leaves the whole text as
        // span 0 and the value as span 1.
        ASSERT_EQ(sample->spans.size(), 2u) << group;
        EXPECT_EQ(sample->spans[1].colour, 0x00FF00u) << group;
        EXPECT_EQ(sample->text.substr(sample->spans[1].start, 1), "\"") << group;
    }
}

TEST(syntax_samples, a_name_without_sample_gives_none) {
    EXPECT_FALSE(syntax_group_sample("HTML Other", group_colour, value_colour));
    // Names are matched with their exact case, so "html text" finds nothing although "HTML Text"
    // has a sample.
    EXPECT_FALSE(syntax_group_sample("html text", group_colour, value_colour));
}

}  // namespace
}  // namespace dravik

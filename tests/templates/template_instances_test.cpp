// Making a new page from a template, and reading region names and template paths from markers.
#include "templates/template_instances.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks how a template's text becomes a page and how names are read back out of markers.
// make_template_instance puts a frame with the path around the text and turns template markers
// into instance ones. get_template_region_name and get_instance_template_name go the other way and
// answer 888ERROR888 when there is nothing to read. The first two functions are run over tables of
// cases, each row being a test of its own.
struct instance_case {
    std::string name;
    std::string template_text;
    std::string path;
    std::string expected;
};

class make_template_instance_cases : public ::testing::TestWithParam<instance_case> {};

TEST_P(make_template_instance_cases, frames_the_template_and_turns_its_markers) {
    EXPECT_EQ(make_template_instance(GetParam().template_text, GetParam().path), GetParam().expected);
}

// Only the start of a marker is replaced, as plain text: "<!--#templates here-->" becomes
// "<!--#instances here-->", and "<!--#template#x" is turned without any closing. Another letter
// case stays as it is.
INSTANTIATE_TEST_SUITE_P(
    template_instances, make_template_instance_cases,
    ::testing::Values(
        instance_case{"plain_page", "<p>x</p>", "C:\\site\\main.html",
                      "<!--#instance#begin#C:\\site\\main.html#--><p>x</p><!--#instance#end#C:\\site\\main.html#-->"},
        instance_case{"editable_marker", "<!--#template#editable#begin#Body#-->", "/t.html",
                      "<!--#instance#begin#/t.html#--><!--#instance#editable#begin#Body#-->"
                      "<!--#instance#end#/t.html#-->"},
        instance_case{"upper_case_kept", "<!--#TEMPLATE#editable#begin#Body#-->", "/t.html",
                      "<!--#instance#begin#/t.html#--><!--#TEMPLATE#editable#begin#Body#-->"
                      "<!--#instance#end#/t.html#-->"},
        instance_case{"any_comment_with_the_prefix", "<!--#templates here-->", "/t.html",
                      "<!--#instance#begin#/t.html#--><!--#instances here--><!--#instance#end#/t.html#-->"},
        instance_case{"empty_template", "", "/t.html", "<!--#instance#begin#/t.html#--><!--#instance#end#/t.html#-->"},
        instance_case{"utf8_path", "<!--#template#x", "/sites/caf\xC3\xA9 a/t.html",
                      "<!--#instance#begin#/sites/caf\xC3\xA9 a/t.html#--><!--#instance#x"
                      "<!--#instance#end#/sites/caf\xC3\xA9 a/t.html#-->"}),
    testing::case_name());

struct name_case {
    std::string name;
    // Counted from 1, not 0; the search for the closing starts here.
    std::int64_t position;
    std::string text;
    std::string expected;
};

class region_name_cases : public ::testing::TestWithParam<name_case> {};

TEST_P(region_name_cases, reads_the_name_before_the_closing) {
    EXPECT_EQ(get_template_region_name(GetParam().position, GetParam().text), GetParam().expected);
}

// 37 characters long; its closing "#-->" starts at position 34, so a search from 35 finds none.
const std::string editable_main = "<!--#instance#editable#begin#Main#-->";

// The name runs from the last "#" before the closing, or from the start of the text if there is
// none, so "a#b" gives "b". In second_marker the comment "<!--a-->" has no "#" before its end and
// is passed over. An empty name is an answer of its own and differs from the error text.
INSTANTIATE_TEST_SUITE_P(
    template_instances, region_name_cases,
    ::testing::Values(name_case{"at_the_start", 1, editable_main, "Main"},
                      name_case{"hash_in_the_name", 1, "<!--#template#editable#begin#a#b#-->", "b"},
                      name_case{"second_marker", 6, "<!--a--><!--#instance#repeated#begin#R#-->", "R"},
                      name_case{"empty_name", 1, "<!--#instance#editable#begin##-->", ""},
                      name_case{"no_hash_before_the_closing", 1, "Main#-->", "Main"},
                      name_case{"position_zero", 0, editable_main, "888ERROR888"},
                      name_case{"negative_position", -3, editable_main, "888ERROR888"},
                      name_case{"past_the_last_closing", 35, editable_main + "x", "888ERROR888"},
                      name_case{"past_the_end", 500, editable_main, "888ERROR888"},
                      name_case{"no_closing", 1, "<!--#instance#editable#begin#Main-->", "888ERROR888"}),
    testing::case_name());

TEST(instance_template_name, reads_the_frame_path) {
    EXPECT_EQ(get_instance_template_name("<!--#instance#begin#C:\\t\\a.html#--><p>x</p>"), "C:\\t\\a.html");
    // The frame need not start the text, and blanks in the path are kept.
    EXPECT_EQ(get_instance_template_name("<html><!--#instance#begin#/s/my site/t.html#-->"), "/s/my site/t.html");
}

// An instance region alone is no frame, and a frame begin without "#-->" has no readable path.
TEST(instance_template_name, answers_the_error_without_a_frame) {
    EXPECT_EQ(get_instance_template_name("<p><!--#instance#editable#begin#A#--></p>"), "888ERROR888");
    EXPECT_EQ(get_instance_template_name(""), "888ERROR888");
    EXPECT_EQ(get_instance_template_name("<!--#instance#begin#/t.html"), "888ERROR888");
}

}  // namespace
}  // namespace dravik

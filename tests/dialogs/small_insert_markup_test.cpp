// The named anchor, the meta element and where it goes, and the image placeholder.
#include "dialogs/small_insert_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks three markup builders and the spot a meta element takes in a page. The builders for the
// anchor, the meta element and the image placeholder are compared with exact strings, down to
// attribute order and quoting. The spot is checked through a table: each row gives a page, the
// offset expected in it and the text to put there, and one parameterised test runs
// plan_meta_insertion over the rows.
TEST(named_anchor, is_written_even_without_a_name_and_keeps_the_selection) {
    EXPECT_EQ(build_named_anchor("top", ""), "<a name=\"top\"></a>");
    EXPECT_EQ(build_named_anchor("", ""), "<a name=\"\"></a>");
    // The name is escaped as plain text, so the ampersand of an entity in it is escaped once more.
    // The selected text in the next case is markup and goes in as it is.
    EXPECT_EQ(build_named_anchor("a\"b&amp;", ""), "<a name=\"a&quot;b&amp;amp;\"></a>");
    EXPECT_EQ(build_named_anchor("here", "<b>word</b>"), "<a name=\"here\"><b>word</b></a>");
}

TEST(meta_element, ends_its_line_and_quotes_its_values) {
    EXPECT_EQ(build_meta_element("keywords", "a,b"), "<meta name=\"keywords\" content=\"a,b\">\r\n");
    EXPECT_EQ(build_meta_element("my \"name\"", "say \"x\""),
              "<meta name=\"my &quot;name&quot;\" content=\"say &quot;x&quot;\">\r\n");
    EXPECT_EQ(meta_names.front(), "title");
    EXPECT_EQ(meta_names.back(), "keywords");
}

struct meta_case {
    std::string name;
    std::string page;
    std::optional<std::size_t> at;
    std::string inserted;
};

const std::string meta_line = "<meta name=\"k\" content=\"v\">\r\n";

class meta_place : public ::testing::TestWithParam<meta_case> {};

TEST_P(meta_place, is_found_in_the_page) {
    const meta_insertion place = plan_meta_insertion(GetParam().page, meta_line);
    EXPECT_EQ(place.at, GetParam().at);
    EXPECT_EQ(place.inserted, GetParam().inserted);
}

// Offsets count CR and LF as one each. A head tag gives the offset right behind its closing
// bracket: 6 for the html tag and 14 for a head tag broken over two lines make 20. A charset tag
// moves the spot behind itself: 15 for the doctype, 2 for the line break and 22 for the meta tag
// make 39. Without a head the html tag or the doctype serves, and 0 is left when there is none.
INSTANTIATE_TEST_SUITE_P(
    pages, meta_place,
    ::testing::Values(meta_case{"after_the_head_tag_in_any_case", "<HTML><HEAD><title>", 12, meta_line},
                      meta_case{"head_with_attributes", "<html><head\r\nid=\"h\"><title>", 20, meta_line},
                      meta_case{"the_implied_head_after_the_html_tag", "<html lang=\"en\"><body></body></html>", 16,
                                meta_line},
                      meta_case{"behind_the_charset_line_of_a_page_without_a_head",
                                "<!DOCTYPE html>\r\n<meta charset=\"utf-8\">\r\n<p>x", 39, meta_line},
                      meta_case{"never_in_front_of_the_doctype", "<!DOCTYPE html>\r\n<p>x", 15, meta_line},
                      meta_case{"header_is_no_head", "<header>x</header>", 0, meta_line},
                      meta_case{"htmlx_is_no_html", "<htmlx><header>", 0, meta_line},
                      meta_case{"header_before_a_real_head", "<header></header><head>", 23, meta_line},
                      meta_case{"behind_the_charset_line", "<html><head>\r\n<meta charset=\"utf-8\">\r\n<title>", 36, meta_line},
                      meta_case{"behind_a_content_type_line",
                                "<head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">", 78,
                                meta_line},
                      meta_case{"head_without_a_closing_bracket_is_no_head", "x <head \r\n", 0, meta_line},
                      meta_case{"head_at_the_text_end_is_no_tag", "<p><head", 0, meta_line},
                      meta_case{"neither", "<p>x</p>", 0, meta_line}),
    testing::case_name{});

TEST(image_placeholder, always_has_size_and_name_and_adds_alt_and_colour_when_filled) {
    // Name, alt and colour stay empty here: the name attribute is still written, while alt and
    // style are left out.
    EXPECT_EQ(build_image_placeholder({.width = "40", .height = "30"}),
              "<img src=\"\" width=\"40\" height=\"30\" name=\"\">");
    EXPECT_EQ(build_image_placeholder({"pic", "40", "30", "a \"b\"", "#FF8000"}),
              "<img src=\"\" width=\"40\" height=\"30\" name=\"pic\" alt=\"a &quot;b&quot;\" "
              "style=\"background-color: #FF8000\">");
}

}  // namespace
}  // namespace dravik

// The rollover and depressible images: their head script, element, preview page, the proposed
// name and where the script goes into the page.
#include "dialogs/swap_image_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "support/occurrences.h"

namespace dravik {
namespace {

// Checks the markup of images that change under the mouse, from small pieces up to a whole page.
// The earlier tests fix the exact text of the head script, the element and the preview page. The
// later ones call the same functions to build what they expect from place_swap_image, so they
// prove where the pieces go and not what is in them. Pages live in a memory_editor, whose
// selection decides where the element lands and whose text is compared afterwards.
swap_image_fields image1() { return {"Image1", "index.html", "a.gif", "b.gif", "", "None"}; }

using testing::occurrences;

// Splits at CRLF and keeps the piece after the last one, so an empty text gives one empty line and
// a text ending in CRLF gives an empty last line. A bare LF stays hidden inside its line, which is
// why the caller also compares the counts of LF and CRLF.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

TEST(swap_head_script, holds_the_preload_lines_of_the_image_among_thirty_lines) {
    // The address of the on image comes before that of the off image, the reverse of their order
    // in swap_image_fields.
    const std::string script = swap_head_script("Image1", "b.gif", "a.gif");
    const std::vector<std::string> lines = lines_of(script);
    ASSERT_EQ(lines.size(), 30U);
    EXPECT_EQ(lines[0], "<script language=\"Javascript\">");
    EXPECT_EQ(lines[5], "Image1on= new Image();");
    EXPECT_EQ(lines[6], "Image1on.src=\"b.gif\";");
    EXPECT_EQ(lines[7], "Image1off= new Image();");
    EXPECT_EQ(lines[8], "Image1off.src=\"a.gif\";");
    EXPECT_EQ(lines[29], "//--></script>");
    EXPECT_EQ(occurrences(script, "\n"), occurrences(script, "\r\n"));
}

TEST(swap_head_script, escapes_backslashes_and_quotes_of_the_addresses) {
    // Each of the four lines ends in CRLF, the last one too, so the block can be put in front of
    // other script lines without joining them.
    EXPECT_EQ(swap_preload_lines("I", "a\"b.gif", "c\\d.gif"),
              "Ion= new Image();\r\nIon.src=\"a\\\"b.gif\";\r\nIoff= new Image();\r\nIoff.src=\"c\\\\d.gif\";\r\n");
}

TEST(swap_head_script, an_address_cannot_end_the_script_element) {
    const std::string script = swap_head_script("I", "x</script><b>.gif", "<!--<script>.gif");
    // The closing tag is 9 characters long, so a first match at size minus 9 means that no earlier
    // one exists.
    EXPECT_EQ(script.find("</script>"), script.size() - 9);
    EXPECT_EQ(script.find("<!--", 60), std::string::npos);
    // In a script string a backslash before a slash or an exclamation mark stands for that
    // character alone. The address keeps its value, while an HTML parser no longer sees an end tag
    // or a comment opener in it.
    EXPECT_NE(script.find("Ion.src=\"x<\\/script><b>.gif\";"), std::string::npos);
    EXPECT_NE(script.find("Ioff.src=\"<\\!--<script>.gif\";"), std::string::npos);
}

struct element_case {
    std::string name;
    swap_kind kind;
    // Filled by position: name, link, resting image, image swapped in, alternative text,
    // alignment.
    swap_image_fields fields;
    std::string element;
};

class swap_element_test : public ::testing::TestWithParam<element_case> {};

TEST_P(swap_element_test, is_written_from_the_fields) {
    EXPECT_EQ(swap_element(GetParam().kind, GetParam().fields), GetParam().element);
}

// Empty fields are treated differently by kind. A rollover keeps an empty href, while a
// depressible image drops the attribute and leaves two spaces behind the a. An empty alternative
// text writes no alt. The alignment None in this spelling leaves align out, but none in lower case
// is written as a value and an empty alignment gives an empty align. The image swapped in does not
// appear in the element, as the preload lines of the script hold its address.
INSTANTIATE_TEST_SUITE_P(
    fields, swap_element_test,
    ::testing::Values(
        element_case{"rollover", swap_kind::rollover, image1(),
                     "<a href=\"index.html\" onMouseover=\"qrx_changeimage('Image1')\" onMouseout=\"qrx_changeimage('Image1')\">"
                     "<img src=\"a.gif\" name=\"Image1\" border=\"0\"></a>"},
        element_case{"rollover_without_link_keeps_an_empty_href", swap_kind::rollover, {"I", "", "a.gif", "", "", "None"},
                     "<a href=\"\" onMouseover=\"qrx_changeimage('I')\" onMouseout=\"qrx_changeimage('I')\">"
                     "<img src=\"a.gif\" name=\"I\" border=\"0\"></a>"},
        element_case{"depressible_without_link_has_no_href", swap_kind::depressible, {"Image2", "", "c.gif", "d.gif", "", "None"},
                     "<a  onMousedown=\"qrx_changeimage('Image2')\" onMouseup=\"qrx_changeimage('Image2')\">"
                     "<img src=\"c.gif\" name=\"Image2\" border=\"0\"></a>"},
        element_case{"depressible_with_link", swap_kind::depressible, {"I", "x.html", "c.gif", "", "", "None"},
                     "<a href=\"x.html\" onMousedown=\"qrx_changeimage('I')\" onMouseup=\"qrx_changeimage('I')\">"
                     "<img src=\"c.gif\" name=\"I\" border=\"0\"></a>"},
        element_case{"alt_and_lower_case_none_are_written", swap_kind::rollover, {"I", "", "a.gif", "", "Tip", "none"},
                     "<a href=\"\" onMouseover=\"qrx_changeimage('I')\" onMouseout=\"qrx_changeimage('I')\">"
                     "<img src=\"a.gif\" name=\"I\" border=\"0\" alt=\"Tip\" align=\"none\"></a>"},
        element_case{"empty_alignment_writes_an_empty_align", swap_kind::rollover, {"I", "", "a.gif", "", "", ""},
                     "<a href=\"\" onMouseover=\"qrx_changeimage('I')\" onMouseout=\"qrx_changeimage('I')\">"
                     "<img src=\"a.gif\" name=\"I\" border=\"0\" align=\"\"></a>"},
        element_case{"quotes_in_fields_are_quoted", swap_kind::rollover, {"I", "a\"b", "c\".gif", "", "say \"hi\"", "top"},
                     "<a href=\"a&quot;b\" onMouseover=\"qrx_changeimage('I')\" onMouseout=\"qrx_changeimage('I')\">"
                     "<img src=\"c&quot;.gif\" name=\"I\" border=\"0\" alt=\"say &quot;hi&quot;\" align=\"top\"></a>"}),
    testing::case_name{});

TEST(swap_preview_page, of_a_rollover_links_the_image_in_a_body) {
    // The two addresses passed here replace those in the fields: the first serves the off image
    // and the img element, the second the on image.
    const std::string page = swap_preview_page(swap_kind::rollover, image1(), "/p/a.gif", "/p/b.gif");
    EXPECT_EQ(page.substr(0, 12), "<html><head>");
    EXPECT_NE(page.find("Image1on.src=\"/p/b.gif\";"), std::string::npos);
    EXPECT_NE(page.find("Image1off.src=\"/p/a.gif\";"), std::string::npos);
    EXPECT_NE(page.find("</head><body><a href=\"index.html\" onMouseover="), std::string::npos);
    EXPECT_TRUE(page.ends_with("<img src=\"/p/a.gif\" name=\"Image1\" border=\"0\"></a></body></html>"));
}

TEST(swap_preview_page, of_a_depressible_image_has_neither_body_nor_link) {
    const std::string page = swap_preview_page(swap_kind::depressible, image1(), "/p/a.gif", "/p/b.gif");
    EXPECT_EQ(page.find("<body"), std::string::npos);
    // image1 has a link, so this shows that the preview of a depressible image drops even a filled
    // one.
    EXPECT_EQ(page.find("href"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</head><a  onMousedown=\"qrx_changeimage('Image1')\" onMouseup=\"qrx_changeimage('Image1')\">"
                               "<img src=\"/p/a.gif\" name=\"Image1\" border=\"0\"></a>"));
}

TEST(script_identifier, takes_letters_digits_underscore_and_dollar_not_leading_digit) {
    for (const char* good : {"Image1", "_x", "$a", "a_b$2"}) EXPECT_TRUE(is_script_identifier(good)) << good;
    // The name is written unquoted in front of on and off to form script variables such as
    // Image1on, so a space, a hyphen or a quote would break the script. The last entry is two
    // bytes outside ASCII, which the check refuses as well.
    for (const char* bad : {"", "my image", "1a", "a-b", "a'b", "a\"b", "\xc3\xa9"}) EXPECT_FALSE(is_script_identifier(bad)) << bad;
}

struct name_case {
    std::string name;
    std::string page;
    std::string proposal;
};

class image_name_proposal : public ::testing::TestWithParam<name_case> {};

TEST_P(image_name_proposal, is_the_first_number_no_image_takes) {
    const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    const memory_editor page(GetParam().page);
    EXPECT_EQ(find_appropriate_imagename(page, *dictionary), GetParam().proposal);
}

// The proposal is the lowest free number and not one above the highest: image1 and image3 give
// Image2. Case is ignored when names are compared, so IMAGE1 takes number 1, yet the proposal
// itself is spelt with a capital I.
INSTANTIATE_TEST_SUITE_P(
    pages, image_name_proposal,
    ::testing::Values(name_case{"empty_page", "", "Image1"},
                      name_case{"any_case_counts", "<img name=\"Image1\"><img name=\"image2\">", "Image3"},
                      name_case{"capitals", "<img name=\"IMAGE1\">", "Image2"},
                      name_case{"out_of_order", "<img name=\"image2\"><img name=\"Image1\">", "Image3"},
                      name_case{"a_gap", "<img name=\"image1\"><img name=\"image3\">", "Image2"},
                      name_case{"images_without_name_do_not_count", "<img src=\"a.gif\"><img src=\"b.gif\">", "Image1"}),
    testing::case_name{});

TEST(swap_preload_point, lies_after_the_if_block_brace_line) {
    const std::string own = "function qrx_setimages()\r\n{ if (document.images)\r\n{\r\nx";
    // 53 is 26 for the function line, 24 for the if line and 3 for the brace line, each with its
    // CRLF; x stands there.
    EXPECT_EQ(swap_preload_point(own, 0), 53U);
    const std::string by_hand = "function qrx_setimages() {\n  if (document.images) {\n    x";
    // Here the brace ends the if line and the lines end in a bare LF. The point is still the start
    // of the next line, in front of its indentation.
    EXPECT_EQ(swap_preload_point(by_hand, 0), by_hand.find("    x"));
    const std::string without = "function qrx_setimages() { }";
    EXPECT_EQ(swap_preload_point(without, 0), without.size());
}

// The text before the selection, the selection, the text after; the expected page with "@S", "@F"
// and "@E" standing for the script, the page frame holding the script and the element.
struct placement_case {
    std::string name;
    std::string before;
    std::string selected;
    std::string after;
    std::string expected;
};

// The page frame with the script after its "<head>".
std::string framed(const std::string& script) {
    std::string frame = swap_page_frame();
    // 6 is the length of the head tag. The frame must hold that tag in lower case and without
    // attributes; otherwise find gives npos and the sum wraps round to 5.
    frame.insert(frame.find("<head>") + 6, script);
    return frame;
}

std::string expand(std::string pattern, const std::string& script, const std::string& element) {
    // The marks are replaced one after the other over the whole pattern, so a later mark would
    // also be replaced inside a text put in earlier. The script and the element must therefore
    // hold none of the marks.
    for (const auto& [mark, text] : {std::pair<std::string, std::string>{"@S", script},
                                     {"@E", element},
                                     {"@F", framed(script)}}) {
        // The search goes on behind the text just put in, so a replacement that held its own mark
        // could not keep the loop running.
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + text.size()))
            pattern.replace(at, mark.size(), text);
    }
    return pattern;
}

class swap_placement : public ::testing::TestWithParam<placement_case> {};

TEST_P(swap_placement, puts_the_script_in_the_head_and_the_element_for_the_selection) {
    const placement_case& c = GetParam();
    const swap_image_fields fields = image1();
    const std::string element = swap_element(swap_kind::rollover, fields);
    const std::string script = swap_head_script("Image1", "b.gif", "a.gif");
    memory_editor page(c.before + c.selected + c.after);
    // A range is a start and a length, so an empty selected part gives a caret between before and
    // after.
    page.set_selection({c.before.size(), c.selected.size()});
    // The returned start counts in the finished page: where the script lands in front of the
    // element, its length is already included.
    const std::size_t start = place_swap_image(page, element, fields);
    const std::string expected = expand(c.expected, script, element);
    EXPECT_EQ(page.text(), expected);
    EXPECT_EQ(page.text().substr(start, element.size()), element);
    EXPECT_EQ(page.selection(), (text_range{start + element.size(), 0}));
}

// A head tag outside the selection takes the script right behind it, or behind a charset meta tag
// that follows. Without a head the html tag is used, or the doctype if that is all there is, and a
// page with none of these gets the whole frame in front and a closing html tag at its end. When
// the selection holds the head tag, the element replaces it and the script goes behind the html
// tag instead.
INSTANTIATE_TEST_SUITE_P(
    pages, swap_placement,
    ::testing::Values(
        placement_case{"empty_page", "", "", "", "@F@E\r\n</html>"},
        placement_case{"head_in_capitals", "<html><HEAD></HEAD><body>", "", "</body></html>",
                       "<html><HEAD>@S</HEAD><body>@E</body></html>"},
        placement_case{"html_without_head", "<html><body>", "", "</body></html>", "<html>@S<body>@E</body></html>"},
        placement_case{"doctype_without_head_or_html", "<!DOCTYPE html>\r\n<p>", "", "", "<!DOCTYPE html>@S\r\n<p>@E"},
        placement_case{"head_with_attributes", "<html><head lang=\"en\"></head><body>", "", "</body></html>",
                       "<html><head lang=\"en\">@S</head><body>@E</body></html>"},
        placement_case{"behind_the_charset", "<html><head><title>t</title><META charset=\"utf-8\"></head><body>", "",
                       "</body></html>", "<html><head><title>t</title><META charset=\"utf-8\">@S</head><body>@E</body></html>"},
        placement_case{"behind_a_content_type_charset",
                       "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n</head>", "", "",
                       "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">@S\r\n</head>@E"},
        placement_case{"caret_at_the_start", "", "", "<html><head></head></html>", "@E<html><head>@S</head></html>"},
        placement_case{"selection_in_the_body", "<html><head></head><body>", "old", "</body></html>",
                       "<html><head>@S</head><body>@E</body></html>"},
        placement_case{"selection_holding_the_head", "<html>", "<head>", "</head></html>", "<html>@S@E</head></html>"},
        placement_case{"neither_tag", "text", "", "", "@Ftext@E\r\n</html>"},
        // Only tags and scripts a browser reads count: a head in a comment, the functions' header in
        // a comment or a text area are none.
        placement_case{"head_only_in_a_comment", "<!-- <head> -->\r\n<html><body>", "", "</body></html>",
                       "<!-- <head> -->\r\n<html>@S<body>@E</body></html>"},
        placement_case{"functions_named_in_a_comment",
                       "<html><head><!-- function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n --></head><body>", "",
                       "</body></html>",
                       "<html><head>@S<!-- function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n --></head><body>@E"
                       "</body></html>"},
        placement_case{"functions_named_in_a_text_area",
                       "<html><head></head><body><textarea>function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n"
                       "</textarea>",
                       "", "</body></html>",
                       "<html><head>@S</head><body><textarea>function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n"
                       "</textarea>@E</body></html>"},
        placement_case{"doctype_only_in_a_comment", "<!-- <!DOCTYPE html> -->text", "", "",
                       "@F<!-- <!DOCTYPE html> -->text@E\r\n</html>"}),
    testing::case_name{});

TEST(swap_placement, of_a_second_image_adds_only_its_preload_lines_above_the_first) {
    memory_editor page("");
    const swap_image_fields first = image1();
    place_swap_image(page, swap_element(swap_kind::rollover, first), first);
    const std::string after_first(page.text());
    const swap_image_fields second{"Image2", "", "c.gif", "d.gif", "", "None"};
    const std::string element = swap_element(swap_kind::depressible, second);
    const std::size_t caret = page.selection().start;
    const std::size_t start = place_swap_image(page, element, second);
    const std::string lines = swap_preload_lines("Image2", "d.gif", "c.gif");
    std::string expected = after_first;
    // The element goes in first because it lies behind the script: the offset of the preload
    // lines, looked up in after_first, is then still right. The other way round, caret would be
    // short by lines.size().
    expected.insert(caret, element);
    expected.insert(after_first.find("Image1on= new Image();"), lines);
    EXPECT_EQ(page.text(), expected);
    EXPECT_EQ(start, caret + lines.size());
    EXPECT_EQ(occurrences(page.text(), "function qrx_changeimage"), 1U);
}

TEST(swap_placement, of_a_hand_formatted_script_goes_inside_its_if_block) {
    const std::string before = "<html><head><script>\nfunction qrx_setimages() {\n  if (document.images) {\n";
    const std::string rest = "    Image1on= new Image();\n  }\n}\n</script></head><body></body></html>";
    memory_editor page(before + rest);
    // With the caret at the very end, the expected page splits into before, the new lines, rest
    // and the element. The new lines end in CRLF although this page uses a bare LF.
    page.set_selection({page.length(), 0});
    const swap_image_fields second{"Image2", "", "c.gif", "d.gif", "", "None"};
    place_swap_image(page, "<e>", second);
    EXPECT_EQ(page.text(), before + swap_preload_lines("Image2", "d.gif", "c.gif") + rest + "<e>");
}

}  // namespace
}  // namespace dravik

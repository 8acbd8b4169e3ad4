/*
 * Checks quote_attribute_values, which takes a page and a quote character and gives back the page
 * with the attribute values of its tags in that quote. Two tests feed tables of cases through
 * expect_all, one for each target quote. The others call the pass directly: on pages that must
 * come back byte for byte, on tags whose quote never closes, and on a long page built side by side
 * with its expected result.
 */
#include "commands/attribute_quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

struct quoting_case {
    const char* name;
    std::string page;
    std::string quoted;  // the page after the pass; the same page where it must stay as it was
};

// The array is taken by reference so that its length n is deduced, and a new case needs no count
// to be changed.
template <std::size_t n>
void expect_all(const quoting_case (&cases)[n], char quote) {
    // EXPECT rather than ASSERT, so one failing case does not hide those after it; the case name
    // in the message tells which one failed.
    for (const quoting_case& c : cases) EXPECT_EQ(quote_attribute_values(c.page, quote), c.quoted) << c.name;
}

TEST(attribute_quoting, double_quotes_go_around_bare_values_and_replace_apostrophes) {
    // A bare value runs to the next blank, tab, line break or closing bracket. In
    // href=page.php?x=1 the second equals sign is therefore part of the value, and all/ keeps its
    // slash. Script and style contents must be skipped because a<b in them would otherwise look
    // like the start of a tag. A value that holds the target quote is left alone, since wrapping
    // it would end the value at the inner quote.
    const quoting_case cases[] = {
        {"bare, apostrophes and an empty value", "<td width=10 height='20'>x<a x=>",
         "<td width=\"10\" height=\"20\">x<a x=\"\">"},
        {"the text after the tag stays", "<p align=center>text<br>more", "<p align=\"center\">text<br>more"},
        {"blanks after the equals sign stay", "<td width= 10>", "<td width= \"10\">"},
        {"an equals sign inside a value starts nothing", "<a href=page.php?x=1 alt=\"a b\">",
         "<a href=\"page.php?x=1\" alt=\"a b\">"},
        {"line breaks between attributes", "<td\r\nwidth=10\r\nheight=20>", "<td\r\nwidth=\"10\"\r\nheight=\"20\">"},
        {"a quoted value keeps its blanks, brackets and line breaks", "<a title='x > y\r\nz' b=1>",
         "<a title=\"x > y\r\nz\" b=\"1\">"},
        {"blanks around the equals sign", "<td width = 10 nowrap>", "<td width = \"10\" nowrap>"},
        {"a value ends at a tab", "<td width=10\theight=2>", "<td width=\"10\"\theight=\"2\">"},
        {"a slash ends a name, not a bare value", "<br clear=all/><img src=a.png />",
         "<br clear=\"all/\"><img src=\"a.png\" />"},
        {"upper-case names and every tag of the page", "<TABLE BORDER=1><TR><TD COLSPAN=2>x</TD></TR></TABLE>",
         "<TABLE BORDER=\"1\"><TR><TD COLSPAN=\"2\">x</TD></TR></TABLE>"},
        {"the tag of a script is read, its contents are not",
         "<script type=text/javascript>if (a<b) x=1;</script><p a=1>",
         "<script type=\"text/javascript\">if (a<b) x=1;</script><p a=\"1\">"},
        {"a style element's contents are passed over", "<STYLE>p{x:1}<b c=2></style ><i d=3>",
         "<STYLE>p{x:1}<b c=2></style ><i d=\"3\">"},
        {"a value holding the target quote keeps its apostrophes", "<a title='say \"hi\"'>",
         "<a title='say \"hi\"'>"},
        {"a bare value holding the target quote is left bare", "<a title=x\"y>", "<a title=x\"y>"},
        {"bytes of other characters pass through", "<p title=caf\xC3\xA9>\xFF\xFE<b x=\xE9>",
         "<p title=\"caf\xC3\xA9\">\xFF\xFE<b x=\"\xE9\">"},
    };
    expect_all(cases, '"');
}

TEST(attribute_quoting, single_quotes_mirror_double_quotes) {
    const quoting_case cases[] = {
        {"bare and double-quoted", "<td width=10 height='20'>", "<td width='10' height='20'>"},
        {"double quotes become apostrophes", "<a href=\"x.html\" b=2>", "<a href='x.html' b='2'>"},
        {"a value holding an apostrophe keeps its double quotes", "<a onclick=\"alert('x')\">",
         "<a onclick=\"alert('x')\">"},
    };
    expect_all(cases, '\'');
}

TEST(attribute_quoting, what_is_no_tag_or_cannot_be_read_stays_as_it_was) {
    // End tags, processing instructions and the doctype carry x=1 or $a=1 here to show that they
    // are not read for attributes.
    const std::string pages[] = {
        "<script>if (a<b) x=1;</script>",
        "<!-- <a x=1> -->",
        "a < b = c",
        "<a x=1",                       // a "<" with no ">" after it
        "x<a x=1 <b y=2",               // nor here: the second "<" stands inside the first tag
        "<a href=\"x>",                 // a quote that never closes
        "<!-- never closed <a x=1>",    // the rest of the page is a comment
        "<script>var s = '<a x=1>';",   // a script that never ends
        "</p x=1><?php $a=1 ?><!doctype html x=1>",
        "",
        "no markup at all",
    };
    // Both target quotes are tried, as nothing in these pages may depend on which one is asked
    // for.
    for (const std::string& page : pages) {
        EXPECT_EQ(quote_attribute_values(page, '"'), page) << page;
        EXPECT_EQ(quote_attribute_values(page, '\''), page) << page;
    }
}

TEST(attribute_quoting, an_unclosed_quote_leaves_only_its_tag_and_the_scan_goes_on_after_its_first_bracket) {
    // The quote after title= finds no partner, so the whole tag stays as it was, even b=1 in front
    // of it. The scan resumes behind the first closing bracket, at y, and so still reaches the p
    // tag.
    EXPECT_EQ(quote_attribute_values("<a b=1 title='x>y<p c=2>", '"'), "<a b=1 title='x>y<p c=\"2\">");
    // The tag quoted before the broken one keeps its new quotes.
    EXPECT_EQ(quote_attribute_values("<p a=1><a href=\"x><i z=3>", '"'), "<p a=\"1\"><a href=\"x><i z=\"3\">");
}

TEST(attribute_quoting, every_tag_of_a_long_page_is_quoted_at_its_own_place) {
    std::string page;
    std::string quoted;
    // Row 7 turns width=7 into width="7", two characters more, while class='c7' keeps its length.
    // Row i of the result thus starts 2 * i characters later than in the page, and an edit placed
    // without that shift would show up here.
    for (int i = 0; i < 2000; ++i) {
        const std::string n = std::to_string(i);
        page += "<td width=" + n + " class='c" + n + "'>" + n + "</td>\r\n";
        quoted += "<td width=\"" + n + "\" class=\"c" + n + "\">" + n + "</td>\r\n";
    }
    EXPECT_EQ(quote_attribute_values(page, '"'), quoted);
    EXPECT_EQ(quote_attribute_values(quoted, '"'), quoted) << "a second pass changes nothing";
}

}  // namespace
}  // namespace dravik

/*
 * Checks how page_scanner cuts a page into tokens. Each table row holds a page and its tokens in a
 * short notation; expect_rows passes the page to tokens_of, which walks the scanner to the end and
 * turns every token into one string. During that walk tokens_of also checks that the tokens join
 * up without gaps or overlaps, so even a test that ignores the returned list still tests
 * something. The last test relies on this and feeds it random text.
 */
#include "shared/page_tokens.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace dravik {
namespace {

// The tokens of `page` in a short notation: text "t:…" (raw text "r:…"), start tags "<name a=v b>",
// end tags "</name>", comments "c:…" (cut off by the end: "c…"), other markup "o:…", and an
// unfinished tag "u:…". Attribute values as written, quotes included.
std::vector<std::string> tokens_of(std::string_view page) {
    std::vector<std::string> seen;
    page_scanner scanner(page);
    // Where the next token has to begin. Comparing it with each token's begin catches skipped
    // bytes and bytes handed out twice, which the notation alone could hide, since it leaves out
    // the white space inside tags.
    std::size_t expected_begin = 0;
    // One token object serves the whole walk, so next has to clear what the previous tag left in
    // it. In <font face='Arial' title='a > b'>Hello</font> the end tag must come out without the
    // two attributes of the start tag.
    for (page_token token; scanner.next(token);) {
        EXPECT_EQ(token.begin, expected_begin) << page;
        EXPECT_LT(token.begin, token.end) << page;
        expected_begin = token.end;
        const std::string_view bytes = page.substr(token.begin, token.end - token.begin);
        switch (token.kind) {
        case token_kind::text:
            seen.push_back((token.raw_text ? "r:" : "t:") + std::string(bytes));
            break;
        case token_kind::start_tag:
        case token_kind::end_tag: {
            std::string tag = token.kind == token_kind::start_tag ? "<" : "</";
            tag += page.substr(token.name_begin, token.name_end - token.name_begin);
            for (const token_attribute& a : token.attributes) {
                tag += ' ';
                tag += page.substr(a.name_begin, a.name_end - a.name_begin);
                // has_value separates a name standing alone from a name with an empty value:
                // "disabled" is written without =, while <p a=> gives "a=" with an empty value
                // range.
                if (a.has_value) tag += "=" + std::string(page.substr(a.value_begin, a.value_end - a.value_begin));
            }
            seen.push_back(tag + (token.self_closing ? "/>" : ">"));
            break;
        }
        case token_kind::comment:
            // A comment that runs into the end of the page is still a comment token, with closed
            // false; it does not become an unfinished one.
            seen.push_back((token.closed ? "c:" : "c…") + std::string(bytes));
            break;
        case token_kind::other_markup:
            seen.push_back("o:" + std::string(bytes));
            break;
        case token_kind::unfinished:
            seen.push_back("u:" + std::string(bytes));
            break;
        }
    }
    // The last token must reach the end of the page. An empty page passes with no tokens, as both
    // sides are 0.
    EXPECT_EQ(expected_begin, page.size()) << page;
    return seen;
}

struct token_row {
    const char* what;
    std::string page;
    std::vector<std::string> tokens;
};

// A failing row does not stop the others, so one run shows every row that differs.
void expect_rows(const std::vector<token_row>& rows) {
    for (const token_row& row : rows) EXPECT_EQ(tokens_of(row.page), row.tokens) << row.what;
}

// Quotes protect a > only when they open an attribute value. In <p a=b"c d=e'> they stand inside
// bare values, so the tag ends at the first >. White space around = and the blank before a closing
// slash are dropped from the notation, which is why <img src=x /> is listed as <img src=x/>.
TEST(page_tokens, a_tag_ends_at_the_first_close_outside_a_quoted_value) {
    expect_rows({
        {"a > in a double-quoted value", "<img src=\"chart.png\" alt=\"sales > 2023\"> Sales rose.",
         {"<img src=\"chart.png\" alt=\"sales > 2023\">", "t: Sales rose."}},
        {"a > in a single-quoted value", "<font face='Arial' title='a > b'>Hello</font>",
         {"<font face='Arial' title='a > b'>", "t:Hello", "</font>"}},
        {"a bare value ends at white space or >", "<td width=50% class=a>x", {"<td width=50% class=a>", "t:x"}},
        {"quotes inside a bare value belong to it", "<p a=b\"c d=e'>x", {"<p a=b\"c d=e'>", "t:x"}},
        {"a quote that never closes runs to the end", "<p d='e>x", {"u:<p d='e>x"}},
        {"a name without a value, and white space around =", "<input disabled name = q>",
         {"<input disabled name=q>"}},
        {"a value left empty before >", "<p a=>x", {"<p a=>", "t:x"}},
        {"a quote ends the value and the next name follows at once", "<p a=\"1\"b=2>", {"<p a=\"1\" b=2>"}},
        {"a slash before > closes it", "<br/><img src=x />", {"<br/>", "<img src=x/>"}},
        {"a slash in the middle is passed over", "<a/b>", {"<a b>"}},
        {"a name may begin with = and hold quotes and <", "<p =x \"y\" a<b>", {"<p =x \"y\" a<b>"}},
        {"a tag name runs to white space, / or >", "<a<b c>", {"<a<b c>"}},
        {"end tags read their attributes too", "</b class=\">\">x", {"</b class=\">\">", "t:x"}},
        {"line breaks and form feeds part attributes", "<p\r\na=1\fb\t=\n'2'>", {"<p a=1 b='2'>"}},
    });
}

// A < starts markup only when a letter, /, ! or ? follows; otherwise it stays in the running text,
// so "a < b, 1<2 <3" is a single token. Quotes mean nothing in other markup: <?php echo "<b>"; ?>
// ends at the > of <b>, and the rest is text. The CDATA rows show that the scanner has to know
// whether an svg is open.
TEST(page_tokens, a_less_than_sign_that_opens_nothing_is_text) {
    expect_rows({
        {"before a blank or a digit", "a < b, 1<2 <3", {"t:a < b, 1<2 <3"}},
        {"at the end", "x<", {"t:x<"}},
        {"before an end and nothing else", "x</", {"t:x</"}},
        {"</> is nothing", "a</>b", {"t:a", "o:</>", "t:b"}},
        {"</ and no letter is other markup up to >", "a</ 3>b", {"t:a", "o:</ 3>", "t:b"}},
        {"<? to the first >", "<?php echo \"<b>\"; ?>x", {"o:<?php echo \"<b>", "t:\"; ?>x"}},
        {"a doctype", "<!DOCTYPE html><p>", {"o:<!DOCTYPE html>", "<p>"}},
        {"<! without -- to the first >", "<!x <b>>y", {"o:<!x <b>", "t:>y"}},
        {"CDATA outside svg and math is other markup to the first >", "<![CDATA[ a > b ]]>",
         {"o:<![CDATA[ a >", "t: b ]]>"}},
        {"CDATA inside svg runs to ]]>", "<svg><![CDATA[ a > <b> ]]></svg>",
         {"<svg>", "o:<![CDATA[ a > <b> ]]>", "</svg>"}},
    });
}

// Both --> and --!> end a comment, and the dashes that open it may also close it, as in <!--> and
// <!--->. The exception is <!--!>, which goes on to the next real end.
TEST(page_tokens, a_comment_ends_at_its_first_end) {
    expect_rows({
        {"-->", "<!-- a -->b", {"c:<!-- a -->", "t:b"}},
        {"!--> is a comment whose text ends in !", "<!-- a !-->b", {"c:<!-- a !-->", "t:b"}},
        {"--!>", "<!-- a --!>b", {"c:<!-- a --!>", "t:b"}},
        {"--->", "<!-- a --->b", {"c:<!-- a --->", "t:b"}},
        {"text between two comments", "<!-- nav -->\r\n<p>one</p><p>two</p><!-- later !-->",
         {"c:<!-- nav -->", "t:\r\n", "<p>", "t:one", "</p>", "<p>", "t:two", "</p>", "c:<!-- later !-->"}},
        {"<!--> and <!---> are whole", "<!-->a<!--->b", {"c:<!-->", "t:a", "c:<!--->", "t:b"}},
        {"<!---->", "<!---->a", {"c:<!---->", "t:a"}},
        {"<!--!> does not end", "<!--!> x -->y", {"c:<!--!> x -->", "t:y"}},
        {"tags and quotes inside are text", "<!-- <p Class=x> \" -->", {"c:<!-- <p Class=x> \" -->"}},
        {"cut off by the end of the page", "a<!-- b <p>", {"t:a", "c…<!-- b <p>"}},
    });
}

// Raw text ends only at an end tag of the same name, and its entities stay as written. Scripts add
// a rule: once <!-- and then <script> have been seen, the next </script> closes only that inner
// one. In <!--<script> - -> </script> --> the parted dashes end nothing, so the first </script> is
// passed over and the second ends the element. An empty element gives no text token, since tokens
// are never empty.
TEST(page_tokens, script_style_and_the_text_elements_hold_no_tags) {
    expect_rows({
        {"a script with < and >", "<script>if (a<b && c>d) go();</script>x",
         {"<script>", "r:if (a<b && c>d) go();", "</script>", "t:x"}},
        {"a script with a tag in a string", "<SCRIPT>s = \"<DIV class=X>\";</SCRIPT >",
         {"<SCRIPT>", "r:s = \"<DIV class=X>\";", "</SCRIPT>"}},
        {"an end tag of a longer name does not end it", "<script>a</scripts>b</script>",
         {"<script>", "r:a</scripts>b", "</script>"}},
        {"inside <!-- a <script> lets </script> pass", "<script><!-- w('<script>x</script>') --></script>y",
         {"<script>", "r:<!-- w('<script>x</script>') -->", "</script>", "t:y"}},
        {"inside <!-- alone </script> ends it", "<script><!-- a</script>b", {"<script>", "r:<!-- a", "</script>", "t:b"}},
        {"<!--> inside a script returns at once", "<script><!--><script></script>b",
         {"<script>", "r:<!--><script>", "</script>", "t:b"}},
        {"--> ends the stretch a <script> began", "<script><!--<script>--></script>x",
         {"<script>", "r:<!--<script>-->", "</script>", "t:x"}},
        {"dashes parted by a blank end nothing", "<script><!--<script> - -> </script> --></script>y",
         {"<script>", "r:<!--<script> - -> </script> -->", "</script>", "t:y"}},
        {"a style", "<style>p > b { color: red }</style>", {"<style>", "r:p > b { color: red }", "</style>"}},
        {"a text area", "<textarea><p class=x>&amp;</textarea>", {"<textarea>", "r:<p class=x>&amp;", "</textarea>"}},
        {"a title", "<title>a <b> c</title><b>", {"<title>", "r:a <b> c", "</title>", "<b>"}},
        {"xmp, iframe, noembed, noframes and noscript",
         "<xmp><i></xmp><iframe><i></iframe><noembed><i></noembed><noframes><i></noframes><noscript><i></noscript>",
         {"<xmp>", "r:<i>", "</xmp>", "<iframe>", "r:<i>", "</iframe>", "<noembed>", "r:<i>", "</noembed>",
          "<noframes>", "r:<i>", "</noframes>", "<noscript>", "r:<i>", "</noscript>"}},
        {"an empty script", "<script></script>", {"<script>", "</script>"}},
        {"a script that never ends", "<script>a<b", {"<script>", "r:a<b"}},
        {"plaintext takes the rest", "<plaintext><b></plaintext>", {"<plaintext>", "r:<b></plaintext>"}},
        {"a self-closed script inside svg holds nothing", "<svg><script href=\"a.js\"/><b>x</b></svg>",
         {"<svg>", "<script href=\"a.js\"/>", "<b>", "t:x", "</b>", "</svg>"}},
    });
}

// A tag needs its closing > to count as one. What is left becomes a single token to the end of the
// page, even if a > stands inside a quoted value that never closes. A bare </ at the end is not
// enough for this: with no letter behind it, it is text.
TEST(page_tokens, a_tag_cut_off_by_the_end_of_the_page_is_unfinished) {
    expect_rows({
        {"in its name", "a<b", {"t:a", "u:<b"}},
        {"in a quoted value", "<p title=\"a>b", {"u:<p title=\"a>b"}},
        {"after a slash", "<br/", {"u:<br/"}},
        {"an end tag", "x</p", {"t:x", "u:</p"}},
    });
}

// Every byte belongs to one token, in order, whatever the text: tokens_of checks it on random texts
// made of the bytes that change how a page is read.
TEST(page_tokens, the_tokens_cover_every_byte_of_any_text) {
    static const char* const pieces[] = {"<", ">", "/", "!", "-", "--", "?", "\"", "'", "=", " ", "\r\n", "a", "b",
                                         "script", "style", "title", "svg", "[CDATA[", "]]>", "&", "x"};
    // A fixed seed repeats the same texts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(5);
    // Both bounds of this distribution are included, hence the - 1: without it, pick could index
    // one past the last piece.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 2000; ++round) {
        // Pieces are added until the text holds 60 bytes. The longest piece has 7, so a text is 60
        // to 66 bytes long and its last piece is kept whole.
        std::string text;
        while (text.size() < 60) text += pieces[pick(random)];
        // The returned list is dropped on purpose; the checks inside tokens_of are the test.
        tokens_of(text);
        // Stops at the first bad text and prints it whole. Otherwise one fault could fill the log
        // with up to 2000 rounds of messages.
        if (HasFailure()) {
            ADD_FAILURE() << "first failing text: " << text;
            return;
        }
    }
}

}  // namespace
}  // namespace dravik

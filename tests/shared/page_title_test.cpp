/*
 * Runs small pages through the title readers, the title writer and the search for the position
 * behind the head, one table per test. The reading rows go through two functions that must give
 * the same answer. The writing rows load a page into a memory_editor, set a title through it,
 * compare text and selection, and read the title back, so writer and reader have to agree on which
 * element is the page's title.
 */
#include "shared/page_title.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// A page and the title both readers must find in it. The expected string is empty for a missing
// title as well as for an empty one, so the answer does not tell the two apart.
struct title_case {
    const char* name;
    std::string text;
    std::string title;
};

TEST(page_title, both_readers_answer_alike) {
    // Only a complete HTML title element counts. Comments, script strings, text areas, svg icons
    // and templates hide theirs, while foreignObject lets HTML back in inside an svg. A start tag
    // with no end tag behind it gives the empty string.
    const title_case cases[] = {
        {"plain", "<html><head><title>Home</title></head>", "Home"},
        {"mixed case tags", "<HTML><TITLE>Caf\xC3\xA9 menu</TiTlE>", "Caf\xC3\xA9 menu"},
        {"empty title", "<title></title>", ""},
        {"first title wins", "<title>one</title><title>two</title>", "one"},
        {"no end tag", "<title>unfinished", ""},
        {"no start tag", "x</title>", ""},
        {"no tags", "just text", ""},
        {"empty text", "", ""},
        {"end tag only before the start tag", "</title><title>late", ""},
        {"stray end tag before a whole element", "</title><title>real</title>", "real"},
        {"a start tag with attributes", "<title lang=\"en\">x</title>", "x"},
        {"white space before the closing bracket", "<TITLE\n>x</TITLE\r\n>", "x"},
        {"a quoted > in an attribute", "<title data-x=\"a>b\">x</title>", "x"},
        {"another element whose name begins alike", "<titles>x</titles><title>y</title>", "y"},
        {"an end tag whose name runs on", "<title>x</titlex>y</title>", "x</titlex>y"},
        {"a title in a comment before the real one", "<head><!-- <title>Old shop</title> --><title>Bakery</title>", "Bakery"},
        {"a title in a script string", "<script>var t = \"<title>No</title>\";</script><title>Yes</title>", "Yes"},
        {"a title in a text area", "<textarea><title>No</title></textarea><title>Yes</title>", "Yes"},
        {"an svg icon's title is no page title", "<body><svg><title>Icon</title></svg>", ""},
        {"a title after an svg left open and broken out of", "<p><svg><title>Icon</title></p><title>Yes</title>", "Yes"},
        {"an HTML title inside foreignObject", "<svg><title>No</title><foreignObject><title>Yes</title>", "Yes"},
        {"a title in a template is no page title", "<template><title>No</title></template><title>Yes</title>", "Yes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_document_title(c.text), c.title) << c.name;
        EXPECT_EQ(get_title_from_html(c.text), c.title) << c.name;
    }
}

struct writer_case {
    const char* name;
    std::string text;
    std::string written;
    // The caret expected in the written text. A replaced title leaves it behind the new words: 6
    // for <head>, 7 for <TITLE> and 3 for New make 16. An inserted element leaves it behind the
    // end tag: 12 for <html><head> and 18 for <title>New</title> make 30.
    text_range caret;
};

TEST(page_title, writer_replaces_or_inserts_where_the_page_allows) {
    // Without a usable title, a new element goes behind the charset meta, else behind the head
    // start tag, else behind html, else behind the doctype, else in front of everything. It must
    // not come before the doctype, because browsers then drop into quirks mode.
    const writer_case cases[] = {
        {"replaces the old title only", "<head><TITLE>old</Title></head>", "<head><TITLE>New</Title></head>", {16, 0}},
        {"inserts after the head", "<html><head></head>", "<html><head><title>New</title></head>", {30, 0}},
        {"head in capitals", "<HEAD></HEAD>", "<HEAD><title>New</title></HEAD>", {24, 0}},
        {"in the implied head after html", "<html><body></body></html>", "<html><title>New</title><body></body></html>",
         {24, 0}},
        {"behind a charset line on a page without a head", "<!DOCTYPE html>\r\n<meta charset=utf-8>\r\n<p>x",
         "<!DOCTYPE html>\r\n<meta charset=utf-8><title>New</title>\r\n<p>x", {55, 0}},
        {"after the doctype, never before it", "<!DOCTYPE html>\r\n<p>x", "<!DOCTYPE html><title>New</title>\r\n<p>x",
         {33, 0}},
        {"a fragment gets the title in front", "hello", "<title>New</title>hello", {18, 0}},
        {"the empty text", "", "<title>New</title>", {18, 0}},
        {"a title with attributes is replaced, not doubled", "<head><title lang=\"en\">old</title></head>",
         "<head><title lang=\"en\">New</title></head>", {26, 0}},
        {"a head with attributes", "<head id=h></head>", "<head id=h><title>New</title></head>", {29, 0}},
        {"behind the charset declaration", "<head><meta charset=utf-8></head>",
         "<head><meta charset=utf-8><title>New</title></head>", {44, 0}},
        {"behind a Content-Type charset", "<HEAD>\r\n<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">",
         "<HEAD>\r\n<META http-equiv=Content-Type content=\"text/html; charset=utf-8\"><title>New</title>", {91, 0}},
        {"a meta without a charset is passed over", "<head><meta name=a content=b></head>",
         "<head><title>New</title><meta name=a content=b></head>", {24, 0}},
        {"a title end tag before the title counts as no title", "<head></title><title>",
         "<head><title>New</title></title><title>", {24, 0}},
    };
    for (const auto& c : cases) {
        memory_editor ed(c.text);
        set_title_in_html(ed, "New");
        EXPECT_EQ(ed.text(), c.written) << c.name;
        EXPECT_EQ(ed.selection(), c.caret) << c.name;
        EXPECT_EQ(get_document_title(ed.text()), "New") << c.name;
    }
}

// The title goes in byte for byte: & does not become &amp; and quotes stay bare, so escaping is up
// to the caller.
TEST(page_title, writer_keeps_the_title_text_unescaped) {
    memory_editor ed("<title>a</title>");
    set_title_in_html(ed, "Tom & \"Jerry\"");
    EXPECT_EQ(ed.text(), "<title>Tom & \"Jerry\"</title>");
}

TEST(page_title, position_after_head) {
    struct position_case {
        const char* name;
        std::string text;
        std::size_t caret;
        position_after_head expected;
    };
    // When a tag is found, the position is one more than the offset behind it: <html><head></head>
    // takes 6 + 6 + 7 = 19 bytes and the row expects 20. When none is found, the caret comes back
    // unchanged with after_tag false. The head end tag matches in capitals too, the html tag does
    // not.
    const position_case cases[] = {
        {"after the head end tag", "<html><head></head><body>", 3, {20, true}},
        {"head end tag in capitals", "<HEAD></HEAD>x", 0, {14, true}},
        {"after lower-case html", "<html><body>", 2, {7, true}},
        {"html in capitals is not found", "<HTML><body>", 4, {4, false}},
        {"no tags", "text", 1, {1, false}},
        {"a head end tag in a comment counts for nothing", "<!-- </head> --><head></head>x", 0, {30, true}},
    };
    for (const auto& c : cases) {
        memory_editor ed(c.text);
        ed.set_selection({c.caret, 0});
        position_after_head p = get_position_after_head(ed);
        EXPECT_EQ(p.position, c.expected.position) << c.name;
        EXPECT_EQ(p.after_tag, c.expected.after_tag) << c.name;
    }
}

}  // namespace
}  // namespace dravik

// The page title judged by the browser: over pages with titles in comments, script strings, text
// areas, templates, svg and MathML (open, closed, broken out of, with foreignObject), the title box
// shows the title the browser reads, and a title typed there is the one the browser reads after,
// with every other part of the page as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/element_content.h"
#include "shared/page_title.h"
#include "support/written_page.h"

namespace dravik {
namespace {

const std::vector<std::string> title_pages = {
    "<html><head><!-- <title>Old shop name</title> --><title>Corner Bakery</title></head><body><p>Bread</p></body></html>",
    "<html><head><meta charset=\"utf-8\"></head><body><svg width=\"9\"><title>Icon</title><rect/></svg><p>x</p></body></html>",
    "<head><script>var t = \"<title>Fake</title>\"; // <!-- <title>x</title>\r\n</script><title>Real</title></head>",
    "<body><textarea name=\"n\"><title>Boxed</title></textarea><title>Body title</title></body>",
    "<body><svg><title>svg</title><foreignObject><title>FO &amp; co</title></foreignObject></svg></body>",
    "<body><p>Logo: <svg><rect></p><textarea rows=\"3\"/><title>a</title></textarea><title>After</title></body>",
    "<body><svg><g><title>Inside</title></g></svg><title>Real</title></body>",
    "<body><div><svg><title>Inside</title></div><title>Broken out</title></body>",
    "<body><svg><font color=\"red\"><title>After font</title></svg></body>",
    "<body><svg><font class=\"c\"><title>svg font</title></font></svg></body>",
    "<body><math><mi><title>Math text</title></mi></math></body>",
    "<body><math><annotation-xml encoding=\"text/html\"><title>Annotation</title></annotation-xml></math></body>",
    "<body><math><annotation-xml><svg><title>No</title></svg></annotation-xml></math><title>Yes</title></body>",
    "<head><noscript><title>No</title></noscript><xmp><title>x</title></xmp><style>/*<title>s</title>*/</style>"
    "<title>Q&amp;A &lt;b&gt; caf&eacute;</title></head>",
    "<body><svg><![CDATA[<title>cdata</title>]]></svg><title>after cdata</title></body>",
    "<head><!-- <title>c</title> --!><title>\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d</title></head>",
    "<head><template><title>tmpl</title></template><title>real</title></head>",
    "<head><iframe><title>framed</title></iframe></head><body>no title</body>",
    "<svg><style><title>in svg style</title></style></svg>",
    "<html><head></head><body><svg><script href=\"a.js\"/><title/>t<b>x</b></svg><title>after b</title></body></html>",
    "<head><title>unfinished",
};

// The text of the first HTML title element in the document after "1"; "0" when it has none.
const std::string title_script = R"((function () {
  var titles = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title');
  return titles.length ? '1' + titles[0].textContent : '0';
})())";

// What a title change must leave alone: comments, svg titles, boxes, scripts and every text
// outside the title the browser reads.
const std::string rest_script = R"((function () {
  var comments = [], walker = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT), c;
  while ((c = walker.nextNode())) comments.push(c.data);
  var title = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title')[0];
  var texts = [], text_walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT), t;
  while ((t = text_walker.nextNode())) if (!title || !title.contains(t)) texts.push(t.data);
  var svg_titles = Array.from(document.getElementsByTagNameNS('http://www.w3.org/2000/svg', 'title'))
      .map(function (t) { return t.textContent; });
  var boxes = Array.from(document.querySelectorAll('textarea, xmp, style, script, noscript, iframe'))
      .map(function (e) { return e.textContent; });
  return JSON.stringify([comments, svg_titles, boxes, texts]);
})())";

struct reading {
    std::string title;
    std::string rest;
};

reading read_in_browser(const std::string& page) {
    const std::vector<std::string> answers = testing::answers_in_page(page, {title_script, rest_script});
    return {answers[0], answers[1]};
}

TEST(page_title_reading, the_title_box_shows_the_title_the_browser_reads) {
    for (const std::string& page : title_pages) {
        const reading browser = read_in_browser(page);
        ASSERT_TRUE(browser.title.starts_with("0") || browser.title.starts_with("1")) << page << ": " << browser.title;
        const std::string shown = decode_element_content(get_document_title(page));
        // A title the page never ends runs to the end of the page for a browser; the box shows none
        // then, and a title typed goes in as a new element in front of it (below).
        if (page.ends_with("unfinished")) {
            EXPECT_EQ(shown, "") << page;
            continue;
        }
        EXPECT_EQ(shown, browser.title == "0" ? "" : browser.title.substr(1)) << page;
    }
}

TEST(page_title_reading, a_typed_title_is_the_one_the_browser_reads_and_nothing_else_changes) {
    const std::string typed = "Corner Bakery & Cafe <since 1990> \"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\"";
    for (const std::string& page : title_pages) {
        memory_editor ed(page);
        set_title_in_html(ed, escape_element_content(typed));
        const std::string written(ed.text());
        const reading before = read_in_browser(page);
        const reading after = read_in_browser(written);
        EXPECT_EQ(after.title, "1" + typed) << page << "\n  became " << written;
        EXPECT_EQ(decode_element_content(get_document_title(written)), typed) << written;
        // A new title element in the head moves no words; a replaced one changes its own text only.
        // (A title the page never ended stays behind the new one, its words now outside the title.)
        if (!page.ends_with("unfinished")) EXPECT_EQ(after.rest, before.rest) << page << "\n  became " << written;
    }
}

}  // namespace
}  // namespace dravik

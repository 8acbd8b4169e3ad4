// A page answered as XHTML is read as XML, as browsers read a file named .xhtml: a self-closed
// script, CDATA and a transform by an XSLT sheet beside it, which reads nothing outside the
// page's folder.
#include <gtest/gtest.h>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Gives every test its own temporary folder and a view that is already sized and shown. The view's
// reach is set to site/ under that folder, so pages go in site/ and whatever a test writes
// directly in root lies outside the reach.
struct xhtml_page : ::testing::Test {
    testing::temp_folder root;
    web_view view;
    xhtml_page() {
        view.resize(400, 300);
        view.show();
        view.set_reach({root.file("site/")});
    }
    bool shown(const std::string& path, bool xhtml) {
        // The answer settings must be in place before show_file, as they decide how this page is
        // read. Setting them on each call lets one test show the same path first as XHTML and then
        // as HTML.
        view.set_file_answer({.charset = "utf-8", .xhtml = xhtml});
        std::optional<QPoint> kept;
        bool called = false;
        view.show_file(path, [&](std::optional<QPoint> answer) {
            called = true;
            kept = answer;
        });
        // The result comes through a callback, so called tells an answer without a point, which
        // returns false, from no answer at all, which fails here.
        EXPECT_TRUE(testing::wait_until([&] { return called; }));
        return kept.has_value();
    }
    // A script without a result gives "<no answer>", so a comparison fails with readable text and
    // no empty optional is read.
    std::string script(const std::string& text) { return view.run_script_and_wait(text, testing::hang_limit).value_or("<no answer>"); }
};

const std::string self_closed =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>x</title><script src=\"ran.js\"/></head>"
    "<body><p id=\"p\">shown <![CDATA[a < b & c]]></p><br/><p id=\"after\">after</p></body></html>";

TEST_F(xhtml_page, a_self_closed_script_and_cdata_read_as_xml) {
    root.write("site/ran.js", "document.documentElement.setAttribute('data-ran', 'yes');");
    // The file is named .html on purpose: only the answer's xhtml flag can make it XML.
    const std::string page = root.write("site/temp.html", self_closed);
    ASSERT_TRUE(shown(page, true));
    EXPECT_EQ(script("document.contentType"), "application/xhtml+xml");
    EXPECT_EQ(script("document.getElementById('p').textContent"), "shown a < b & c");
    EXPECT_EQ(script("document.getElementById('after').textContent"), "after");
    // Polled, so that the test does not depend on ran.js having finished when the view answers.
    // String() turns a missing attribute into the text "null", which keeps the wait going.
    EXPECT_TRUE(testing::wait_until([&] { return script("String(document.documentElement.getAttribute('data-ran'))") == "yes"; }));
    // The same file answered as HTML: the script swallows the page, as it does in a browser.
    ASSERT_TRUE(shown(page, false));
    EXPECT_EQ(script("document.contentType"), "text/html");
    EXPECT_EQ(script("String(document.getElementById('p'))"), "null");
}

TEST_F(xhtml_page, an_xslt_sheet_beside_it_is_applied_and_reads_nothing_outside_the_folder) {
    // This file is one level above site/, while inside.xml lies beside the page.
    root.write("outside.xml", "<secret>outside</secret>");
    root.write("site/inside.xml", "<kept>inside</kept>");
    // Each paragraph holds one read, so a refused document() leaves only its own paragraph empty
    // and the rest can still be checked.
    root.write("site/t.xsl",
               "<?xml version=\"1.0\"?>\n"
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" xmlns=\"http://www.w3.org/1999/xhtml\">"
               "<xsl:template match=\"/\"><html><body><p id=\"made\">made from <xsl:value-of select=\"/list/item\"/></p>"
               "<p id=\"inside\"><xsl:value-of select=\"document('inside.xml')/kept\"/></p>"
               "<p id=\"parent\"><xsl:value-of select=\"document('../outside.xml')/secret\"/></p>"
               "<p id=\"file\"><xsl:value-of select=\"document('file:///etc/passwd')\"/></p>"
               "<p id=\"absolute\"><xsl:value-of select=\"document('" + root.file("outside.xml") + "')/secret\"/></p>"
               "</body></html></xsl:template></xsl:stylesheet>");
    const std::string page = root.write("site/temp.html",
                                        "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"t.xsl\"?>\n"
                                        "<list><item>the list</item></list>");
    ASSERT_TRUE(shown(page, true));
    // The source list has no element with the id made, so finding one shows that the transform's
    // result has replaced it.
    EXPECT_TRUE(testing::wait_until([&] { return script("document.getElementById('made') ? 'made' : 'waiting'") == "made"; }));
    EXPECT_EQ(script("document.getElementById('made').textContent"), "made from the list");
    // This read has to succeed: it shows that document() works here, which gives the empty texts
    // below their meaning.
    EXPECT_EQ(script("document.getElementById('inside').textContent"), "inside");
    EXPECT_EQ(script("document.getElementById('parent').textContent"), "");
    EXPECT_EQ(script("document.getElementById('file').textContent"), "");
    EXPECT_EQ(script("document.getElementById('absolute').textContent"), "");
}

}  // namespace
}  // namespace dravik

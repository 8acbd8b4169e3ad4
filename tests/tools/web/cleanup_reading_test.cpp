// The clean-up judged by the browser: each operation runs over pages of hostile markup (comments
// ending every way with text between them, ">" inside quoted values, scripts and styles full of
// "<" and ">", tags inside comments, text areas and titles), and the page the browser reads
// afterwards must hold every word, script, style, box, comment and attribute value it held
// before, with only the tags the operation names gone or changed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/ascii_case.h"
#include "shared/tag_dictionary.h"
#include "support/written_page.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_removals.h"

namespace dravik {
namespace {

const std::vector<std::string> hostile_pages = {
    "<p>A</p><!-- one --><p>B</p><!-- two !--><p>C</p><!-- three --!><p>D</p><!-- four ---><p>E</p>",
    "<p>A</p><!-- four ---><p>B</p><!-- three --!><p>C</p><!-- two !--><p>D</p><!-- one --><p>E</p>",
    "<p>A</p><!-- two !-->B<!-- one -->C<!-- four --->D<!-- three --!>E<!---->F<!-->G",
    "<!-- navigation -->\r\n<p>First paragraph.</p>\r\n<p>Second paragraph.</p>\r\n<!-- note for later !-->\r\n",
    "<p><img src=\"chart.png\" alt=\"sales > 2023\"> Sales rose.</p><p><font face=\"Arial\" title=\"a > b\">Hello</font> "
    "<font face='Arial' title='c > d' Color=Red>World</font> <IMG SRC='x.png' ALT='e > f'></p>",
    "<script>var a = 1, b = 2, c = 3, d = 0; if (a<b && c>d) window.ran = 1; var s = \"<DIV class=X>\"; "
    "var t = 'x<i >y'; // <!-- <P Class=x> -->\r\n</script><p>after</p>",
    "<style>p > b { color: red } /* <P Class=x> */</style><p><b>bold</b> <FONT Size=2>small</FONT></p>",
    "<script><!-- var s = \"<script>x</script>\"; <FONT>f</FONT> --></script><FONT Size=2>after</FONT>"
    "<script><!--<script> - -> </script> --></script><!-- <font> --><img src=x alt=y>",
    "<!-- <p Class=x> --><p Class=y Title='<b>'>text</p><!-- <FONT size=2> -->",
    "<title>Q&amp;A <b> <P Class=x></title><textarea Name=t><p Class=x>x</p> <font>y</font></textarea><p>z</p>",
    "<!--#include virtual=\"menu.html\" --><!--[if IE]><p>old</p><![endif]--><p>now</p><!-- gone -->",
    "<div><p> </p><span Class=a> </span></div>word<b> </b>word <i></i><table><tr><td></td></tr></table><xmp><b></b></xmp>",
    // An svg left open: the paragraph's end ends it, and the text area after it holds its text.
    "<p>Logo: <svg width=\"20\"><rect width=\"5\" height=\"5\"/></p><textarea name=\"note\" rows=\"3\"/>Type <b>here</b> "
    "if a<b and c>d</textarea><FONT Size=2>after</FONT>",
    // Svg closed, nested and broken out of; self-closed raw-text names inside svg hold nothing.
    "<div><svg><title>Icon <b>x</b></title><svg><g><textarea/><title/><script href=\"a.js\" /><style/>"
    "<iframe src=\"f.html\"/><rect/></g></svg></svg><p>between</p><svg><g><i>broken</i><b>out</b></svg></div>",
    // HTML inside foreignObject, desc and svg title; CDATA in svg; an end tag of the element around it.
    "<span><svg><foreignObject><textarea/><b>in box</b></textarea><p>fo</p></foreignObject><desc><title>"
    "<b>t</b></title></desc><![CDATA[ a > <b> ]]><g><font class=c>svg font</font></span><textarea/><i>box</i>"
    "</textarea><IMG SRC=x.png ALT=y>",
    // Math open and closed, its text points, annotation-xml with HTML or svg in it, broken out of.
    "<math><mi><textarea/><b>mi</b></textarea></mi><annotation-xml encoding=\"text/html\"><style/>b{}</style><b>ax</b>"
    "</annotation-xml><mtext><![CDATA[<b>c</b>]]></mtext><annotation-xml><svg><title/><i>svg</i></svg></annotation-xml>"
    "</math><math><mrow><table><tr><td><b>cell</b></td></tr></table><FONT face=Arial>f</FONT>",
};

// What the browser reads of a page, as JSON: its words, scripts, styles, boxes, comments, its
// elements in order (name, attributes, whether they hold no text) and the whole tree.
const std::string reading_script = R"((function () {
  var comments = [], walker = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT), c;
  while ((c = walker.nextNode())) comments.push(c.data);
  return JSON.stringify({
    words: document.documentElement.textContent.split(/\s+/).filter(Boolean).join(' '),
    scripts: Array.from(document.scripts).map(function (s) { return s.text; }),
    styles: Array.from(document.querySelectorAll('style')).map(function (s) { return s.textContent; }),
    boxes: Array.from(document.querySelectorAll('textarea, title, xmp')).map(function (s) { return s.textContent; }),
    comments: comments,
    elements: Array.from(document.querySelectorAll('*')).map(function (e) {
      return [e.tagName, Array.from(e.attributes).map(function (a) { return a.name + '=' + a.value; }).join('|'),
              e.textContent.trim() === ''];
    }),
    tree: document.documentElement.outerHTML,
    ran: String(window.ran)
  });
})())";

QJsonObject read_in_browser(const std::string& page) {
    const std::string answer = testing::answers_in_page(page, {reading_script})[0];
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer)).object();
}

std::string as_text(const QJsonValue& value) {
    return value.isString() ? value.toString().toStdString()
                            : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
}

// The parts of two readings that an operation must keep the same.
void expect_same_parts(const QJsonObject& before, const QJsonObject& after, std::initializer_list<const char*> parts,
                       const std::string& label) {
    for (const char* part : parts) EXPECT_EQ(as_text(after[part]), as_text(before[part])) << label << ": " << part;
}

QJsonArray elements_without(const QJsonArray& elements, std::initializer_list<const char*> names) {
    QJsonArray kept;
    for (const QJsonValue& e : elements) {
        const std::string name = e.toArray()[0].toString().toStdString();
        if (std::none_of(names.begin(), names.end(), [&name](const char* n) { return name == n; })) kept.append(e);
    }
    return kept;
}

// Server includes and conditional comments stay; so does a CDATA section where HTML rules hold,
// which the browser reads as a comment but which is no "<!--" comment.
bool is_comment_kept(const QString& data) {
    return data.startsWith('#') || data.startsWith(QStringLiteral("[if")) || data.startsWith(QStringLiteral("<![endif]")) ||
           data.startsWith(QStringLiteral("[CDATA["));
}

struct cleanup_reading : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};

    // Runs `operation` over every hostile page and hands both readings to `judge`.
    void for_each_page(const std::function<void(std::string&)>& operation,
                       const std::function<void(const QJsonObject&, const QJsonObject&, const std::string&)>& judge) {
        for (const std::string& page : hostile_pages) {
            std::string cleaned = page;
            operation(cleaned);
            const QJsonObject before = read_in_browser(page);
            const QJsonObject after = read_in_browser(cleaned);
            ASSERT_FALSE(before.isEmpty()) << page;
            ASSERT_FALSE(after.isEmpty()) << cleaned;
            judge(before, after, page + "\n  became " + cleaned);
        }
    }
};

TEST_F(cleanup_reading, case_conversions_leave_the_tree_the_browser_builds_as_it_was) {
    for (const letter_case chosen : {letter_case::upper, letter_case::lower}) {
        for (const bool names : {true, false}) {
            for (const std::string& page : hostile_pages) {
                std::string converted = page;
                if (names) {
                    convert_tag_names_to_upperlower(converted, table, chosen);
                } else {
                    convert_tag_attributes_to_upperlower(converted, table, chosen);
                }
                EXPECT_EQ(to_ascii_lower(converted), to_ascii_lower(page));
                expect_same_parts(read_in_browser(page), read_in_browser(converted), {"tree", "ran", "words"},
                                  page + "\n  became " + converted);
            }
        }
    }
}

TEST_F(cleanup_reading, comments_go_whole_and_everything_else_stays) {
    for_each_page([](std::string& text) { remove_comments(text); },
                  [](const QJsonObject& before, const QJsonObject& after, const std::string& label) {
                      expect_same_parts(before, after, {"words", "scripts", "styles", "boxes", "elements", "ran"}, label);
                      QJsonArray kept;
                      for (const QJsonValue& c : before["comments"].toArray())
                          if (is_comment_kept(c.toString())) kept.append(c);
                      EXPECT_EQ(as_text(after["comments"]), as_text(kept)) << label;
                  });
}

TEST_F(cleanup_reading, the_listed_tags_go_and_everything_else_stays) {
    const tag_list list = compile_tag_list("font,  img");
    for_each_page([&list](std::string& text) { remove_specific_tags(text, list); },
                  [](const QJsonObject& before, const QJsonObject& after, const std::string& label) {
                      expect_same_parts(before, after, {"words", "scripts", "styles", "boxes", "comments", "ran"}, label);
                      EXPECT_EQ(as_text(after["elements"]), as_text(elements_without(before["elements"].toArray(), {"FONT", "IMG", "font"})))
                          << label;
                  });
    // "b" is one of the tags that end svg and math content: it stands inside and after them, in
    // their text areas, integration points and CDATA.
    const tag_list bold = compile_tag_list("b");
    for_each_page([&bold](std::string& text) { remove_specific_tags(text, bold); },
                  [](const QJsonObject& before, const QJsonObject& after, const std::string& label) {
                      expect_same_parts(before, after, {"words", "scripts", "styles", "boxes", "comments", "ran"}, label);
                      EXPECT_EQ(as_text(after["elements"]), as_text(elements_without(before["elements"].toArray(), {"B", "b"})))
                          << label;
                  });
}

// An element goes only when it held no text, and every other element keeps its place, name and
// attributes.
TEST_F(cleanup_reading, empty_containers_go_and_everything_else_stays) {
    for_each_page([](std::string& text) { remove_empty_container_tags(text); },
                  [](const QJsonObject& before, const QJsonObject& after, const std::string& label) {
                      expect_same_parts(before, after, {"words", "scripts", "styles", "boxes", "comments", "ran"}, label);
                      const QJsonArray was = before["elements"].toArray();
                      const QJsonArray is = after["elements"].toArray();
                      qsizetype next = 0;
                      for (const QJsonValue& e : was) {
                          if (next < is.size() && is[next] == e) {
                              ++next;
                          } else {
                              EXPECT_TRUE(e.toArray()[2].toBool()) << label << ": " << as_text(e) << " went with text in it";
                          }
                      }
                      EXPECT_EQ(next, is.size()) << label << ": an element came or changed";
                  });
}

}  // namespace
}  // namespace dravik

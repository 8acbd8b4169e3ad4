// Every finder of a page's head and its elements, judged by the browser: over pages that hold
// heads, titles, bodies, doctypes, sheets and the rollover functions in comments, script strings,
// text areas, titles, templates and svg, each writer's work must land where the browser reads it
// (the title it shows, an element of the head, a rule that applies, a script that runs, the body's
// attribute), and the comments, boxes and svg titles stay as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/page_properties_markup.h"
#include "dialogs/swap_image_markup.h"
#include "shared/attribute_parsing.h"
#include "shared/head_insertion.h"
#include "shared/page_title.h"
#include "shared/tag_dictionary.h"
#include "styles/css_rule.h"
#include "support/written_page.h"

namespace dravik {
namespace {

// Each page has a body start tag for the page properties and a paragraph "probe" for the rule and
// the rollover to land beside.
const std::vector<std::string> head_pages = {
    "<!DOCTYPE html>\r\n<html>\r\n<!-- <head><title>c</title></head><body bgcolor=\"red\"> -->\r\n<head>\r\n"
    "<meta charset=\"utf-8\">\r\n<title>t</title>\r\n<!-- </head> <style>p { color: red }</style> -->\r\n"
    "<script>var s = \"</head><body><style>x{}</style>\";</script>\r\n</head>\r\n<body>\r\n<p id=\"probe\">x</p>\r\n"
    "</body>\r\n</html>\r\n",
    "<!-- <!DOCTYPE html> --><html><body><textarea><head></head><title>x</title><style></style></textarea>"
    "<p id=\"probe\">x</p></html>",
    "<html><head><meta charset=\"utf-8\"></head><body><svg><title>Icon</title><style>rect{}</style></svg>"
    "<p id=\"probe\">x</p></body></html>",
    "<html><head><!-- function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n --></head><body><textarea>"
    "function qrx_setimages()\r\n{ if (document.images)\r\n{\r\n</textarea><p id=\"probe\">x</p></body></html>",
    "<html><head><noscript><style>p { color: red }</style></noscript><template><title>tm</title><style>p{}</style>"
    "</template><title>a <style>b{}</style></title><style>p { color: blue }</style></head><body><p id=\"probe\">x</p>"
    "</body></html>",
    "<head><title>\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d</title></head><!-- <body> --><body dir=\"rtl\"><p id=\"probe\">x</p>",
    "<body><p>Logo: <svg><title>Icon</title><rect/></p><textarea rows=\"3\"/><head><title>no</title></textarea>"
    "<p id=\"probe\">x</p>",
};

// What a writer must leave as the browser read it: comments, boxes and svg titles.
const std::string kept_script = R"((function () {
  var comments = [], walker = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT), c;
  while ((c = walker.nextNode())) comments.push(c.data);
  var boxes = Array.from(document.querySelectorAll('textarea, noscript')).map(function (e) { return e.textContent; });
  var svg_titles = Array.from(document.getElementsByTagNameNS('http://www.w3.org/2000/svg', 'title'))
      .map(function (t) { return t.textContent; });
  return JSON.stringify([comments, boxes, svg_titles]);
})())";

struct head_writer {
    const char* name;
    std::function<void(editor&)> write;
    std::string check;  // a script that answers "ok" when the writer's work is where the browser reads it
};

std::vector<head_writer> head_writers() {
    static const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    const auto insert = [](editor& ed, std::size_t at, std::string_view markup) {
        ed.set_selection({at, 0});
        ed.replace_selection(markup);
    };
    const std::string meta_in_head =
        "document.head && document.head.querySelector('meta[name=m130]') ? 'ok' : document.documentElement.outerHTML";
    return {
        {"the title", [](editor& ed) { set_title_in_html(ed, "T130"); },
         "(function () { var t = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title')[0];"
         " return t && t.textContent === 'T130' ? 'ok' : document.title; })()"},
        {"the head's insertion point",
         [insert](editor& ed) { insert(ed, head_insertion_point(ed.text()), "<meta name=\"m130\" content=\"x\">"); },
         meta_in_head},
        {"the place after the head",
         [insert](editor& ed) { insert(ed, insertion_offset_after_head(ed), "<meta name=\"m130\" content=\"x\">"); },
         "document.querySelector('meta[name=m130]') ? 'ok' : document.documentElement.outerHTML"},
        {"the style sheet's end",
         [insert](editor& ed) {
             const css_rule_place place = find_css_rule_place(ed.text());
             insert(ed, place.offset,
                    assemble_css_rule(place.block, "p", [](std::string rule) { return rule + "color: rgb(1, 2, 3);"; }));
         },
         "(function () { var c = getComputedStyle(document.getElementById('probe')).color;"
         " return c === 'rgb(1, 2, 3)' ? 'ok' : c + ' ' + document.documentElement.outerHTML; })()"},
        {"the rollover's functions",
         [](editor& ed) {
             const swap_image_fields fields{"Image1", "index.html", "a.gif", "b.gif", "", "None"};
             ed.set_selection({std::string_view(ed.text()).find("<p id=\"probe\">"), 0});
             place_swap_image(ed, swap_element(swap_kind::rollover, fields), fields);
         },
         "typeof qrx_changeimage === 'function' && typeof Image1on === 'object' && document.images.Image1 ? 'ok'"
         " : document.documentElement.outerHTML"},
        {"the page properties",
         [](editor& ed) {
             page_properties_fields fields;
             fields.title = "T130";
             fields.body[body_index::bgcolor] = "#010203";
             fields.meta_keywords = "k130";
             tag_attribute_lists lists;
             apply_page_properties(ed, lists, *dictionary, fields);
         },
         "(function () { var t = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title')[0];"
         " return t && t.textContent === 'T130' && document.body.getAttribute('bgcolor') === '#010203' &&"
         " document.head.querySelector('meta[name=Keywords]') ? 'ok' : document.documentElement.outerHTML; })()"},
    };
}

TEST(head_finders_reading, each_writer_lands_where_the_browser_reads_the_head) {
    for (const head_writer& writer : head_writers()) {
        for (const std::string& page : head_pages) {
            memory_editor ed(page);
            writer.write(ed);
            const std::string written(ed.text());
            const std::vector<std::string> before = testing::answers_in_page(page, {kept_script});
            const std::vector<std::string> after = testing::answers_in_page(written, {kept_script, writer.check});
            EXPECT_EQ(after[1], "ok") << writer.name << "\n" << written;
            EXPECT_EQ(after[0], before[0]) << writer.name << "\n" << page << "\n  became " << written;
        }
    }
}

}  // namespace
}  // namespace dravik

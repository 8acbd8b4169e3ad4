// The tag tree against the element tree the browser builds from the same page: every element
// the tree shows has the parent the browser gives it (counting only elements the tree shows).
#include "inspector/tag_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The page with every start tag numbered by a data-n attribute, so that the tree's nodes and the
// browser's elements can be told apart and matched up; elements the browser adds of its own
// accord (a table's body, the head and body of a page that writes none) carry no number.
std::string numbered(std::string_view page) {
    std::string out;
    int next = 1;
    for (std::size_t at = 0; at < page.size(); ++at) {
        out += page[at];
        if (page[at] != '<' || at + 1 >= page.size() || !std::isalpha(static_cast<unsigned char>(page[at + 1]))) continue;
        std::size_t end = at + 1;
        while (end < page.size() && std::isalnum(static_cast<unsigned char>(page[end]))) ++end;
        out.append(page.substr(at + 1, end - at - 1));
        out += " data-n=" + std::to_string(next++);
        at = end - 1;
    }
    return out;
}

int number_at(std::string_view page, std::size_t lt) {
    const std::size_t at = page.find("data-n=", lt);
    return at == std::string_view::npos ? -1 : std::stoi(std::string(page.substr(at + 7, 6)));
}

// Each element the tree shows, by its number, with its parent's number (0 for the root).
std::map<int, int> tree_parents(const std::string& page) {
    const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    const tag_tree tree = refresh_tag_tree(page, *dictionary).value();
    std::map<int, int> parents;
    for (tag_tree::node n = 1; n < tree.size(); ++n) {
        if (tree.text(n).starts_with("</")) continue;
        const tag_tree::node parent = tree.parent(n);
        parents[number_at(page, tree.offset(n))] = parent == tag_tree::root ? 0 : number_at(page, tree.offset(parent));
    }
    return parents;
}

// The same as the browser builds it: `document.querySelectorAll('*')` with parents, an element's
// parent being its nearest ancestor among `shown`.
std::map<int, int> browser_parents(const std::string& page, const std::map<int, int>& shown) {
    testing::temp_folder folder;
    web_view view;
    view.resize(800, 600);
    EXPECT_TRUE(view.load_and_wait(folder.write("page.html", page), testing::hang_limit));
    std::string numbers;
    for (const auto& [number, parent] : shown) numbers += std::to_string(number) + ",";
    const std::optional<std::string> answer = view.run_script_and_wait(
        "(function() { var shown = new Set([" + numbers + "]); var out = [];"
        "  var number = function(e) { var n = e.getAttribute('data-n'); return n !== null && shown.has(+n) ? +n : 0; };"
        "  document.querySelectorAll('*').forEach(function(e) {"
        "    if (!number(e)) return;"
        "    var p = e.parentElement; while (p && !number(p)) p = p.parentElement;"
        "    out.push(number(e) + ':' + (p ? number(p) : 0)); });"
        "  return out.join(' '); })()",
        testing::hang_limit);
    EXPECT_TRUE(answer.has_value());
    std::map<int, int> parents;
    std::istringstream pairs(answer.value_or(""));
    for (std::string pair; pairs >> pair;) {
        const std::size_t colon = pair.find(':');
        parents[std::stoi(pair.substr(0, colon))] = std::stoi(pair.substr(colon + 1));
    }
    return parents;
}

void expect_same_parents(std::string_view written) {
    const std::string page = numbered(written);
    const std::map<int, int> ours = tree_parents(page);
    ASSERT_GT(ours.size(), 10u);
    EXPECT_EQ(ours, browser_parents(page, ours)) << page;
}

// As documentation tools write pages: upper-case names, every ">" of a tag on the next line.
constexpr std::string_view docbook_page =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<HTML\n><HEAD\n><TITLE\n>Chapter 1. Getting started</TITLE\n><META\nNAME=\"GENERATOR\"\n"
    "CONTENT=\"Modular DocBook HTML Stylesheet\"></HEAD\n><BODY\nCLASS=\"chapter\"\n><DIV\nCLASS=\"NAVHEADER\"\n"
    "><TABLE\nSUMMARY=\"Header navigation table\"\nWIDTH=\"100%\"\n><TR\n><TH\nCOLSPAN=\"3\"\n>Guide</TH\n></TR\n"
    "><TR\n><TD\nWIDTH=\"10%\"\n><A\nHREF=\"index.html\"\n>Prev</A\n></TD\n></TR\n></TABLE\n><HR></DIV\n"
    "><DIV\nCLASS=\"chapter\"\n><H1\n><A\nNAME=\"start\"\n></A\n>Getting started</H1\n><P\n>Read <TT\n"
    "CLASS=\"filename\"\n>README</TT\n> first.</P\n><DIV\nCLASS=\"variablelist\"\n><DL\n><DT\n>--help</DT\n><DD\n"
    "><P\n>Shows the options.</P\n></DD\n><DT\n>--version</DT\n><DD\n><P\n>Shows the version.</P\n></DD\n></DL\n"
    "></DIV\n><PRE\nCLASS=\"screen\"\n>$ run --help</PRE\n></DIV\n></BODY\n></HTML\n>";

// Every element whose end HTML lets the page leave out, left out.
constexpr std::string_view implied_ends_page =
    "<!DOCTYPE html><html><head><title>t</title></head><body>\n"
    "<p>one\n<p>two <b>bold</b> <span>span</span>\n<div>block <p>inner</div>\n"
    "<ul><li>a<li>b <ul><li>c</ul><li>d <p>para<li>e</ul>\n"
    "<dl><dt>t1<dd>d1 <p>x<dt>t2<dd>d2</dl>\n"
    "<form><select><option>x<option>y<optgroup label=g><option>z</select></form>\n"
    "<table><thead><tr><th>h1<th>h2<tbody><tr><td>a<td>b <i>i</i><tr><td>c<td>d</table>\n"
    "<h2>head</h2><p>last</p>\n</body></html>";

TEST(tag_tree_in_browser, a_page_made_by_a_documentation_tool) { expect_same_parents(docbook_page); }

TEST(tag_tree_in_browser, a_page_that_leaves_ends_to_html) { expect_same_parents(implied_ends_page); }

}  // namespace
}  // namespace dravik

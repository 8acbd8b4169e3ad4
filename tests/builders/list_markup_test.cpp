/*
 * Checks the HTML made from a list's fields and the address that a copied bullet image gets in the
 * page. The lines are split at CRLF, and each is escaped into its own item unless it equals a line
 * of the text selected earlier, which keeps its markup. The bullet address is worked out by a
 * separate call and handed to the markup as a string.
 */
#include "builders/list_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

struct list_case {
    const char* name;
    list_fields fields;
    // The bullet's address, filled in for custom bullets and left empty for the other types.
    const char* image;
    const char* expected;
};

TEST(list_markup, builds_each_list_type_from_crlf_lines) {
    // "x\r\n" gives two items, the second empty, while wholly empty text gives none. Selected
    // lines match in any order, but each is used up by one match: with "<b>x</b>" selected once
    // and typed twice, the first keeps its tags and the second is escaped.
    const list_case cases[] = {
        {"numbers_from_three", {list_type::numbers, "1", "3", "a\r\nb"}, "",
         "<ol type=\"1\" start=\"3\">\r\n<li>a</li>\r\n<li>b</li>\r\n</ol>"},
        {"start_one_is_left_out", {list_type::numbers, "1", "1", "a"}, "", "<ol type=\"1\">\r\n<li>a</li>\r\n</ol>"},
        {"empty_start_is_left_out", {list_type::numbers, "1", "", "a"}, "", "<ol type=\"1\">\r\n<li>a</li>\r\n</ol>"},
        {"letters_take_no_start", {list_type::numbers, "a", "7", "a"}, "", "<ol type=\"a\">\r\n<li>a</li>\r\n</ol>"},
        {"final_line_end_gives_an_empty_item", {list_type::bullets, "square", "1", "x\r\n"}, "",
         "<ul type=\"square\">\r\n<li>x</li>\r\n<li></li>\r\n</ul>"},
        {"empty_definition_list", {list_type::definition, "", "1", ""}, "", "<dl>\r\n</dl>"},
        {"a_typed_line_is_text", {list_type::definition, "", "1", "a < b <i>c</i> &amp;"}, "",
         "<dl>\r\n<dd>a &lt; b &lt;i&gt;c&lt;/i&gt; &amp;amp;</dd>\r\n</dl>"},
        {"a_typed_line_cannot_end_the_list", {list_type::bullets, "disc", "1", "</ul><script>alert(1)</script>"}, "",
         "<ul type=\"disc\">\r\n<li>&lt;/ul&gt;&lt;script&gt;alert(1)&lt;/script&gt;</li>\r\n</ul>"},
        {"selected_lines_left_as_they_were_keep_their_markup",
         {list_type::bullets, "disc", "1", "<b>x</b>\r\nnew <i>\r\n<i>y</i>", "<i>y</i>\r\n<b>x</b>"}, "",
         "<ul type=\"disc\">\r\n<li><b>x</b></li>\r\n<li>new &lt;i&gt;</li>\r\n<li><i>y</i></li>\r\n</ul>"},
        {"a_changed_selected_line_is_text", {list_type::bullets, "disc", "1", "<b>x</b>!", "<b>x</b>"}, "",
         "<ul type=\"disc\">\r\n<li>&lt;b&gt;x&lt;/b&gt;!</li>\r\n</ul>"},
        {"a_selected_line_keeps_its_markup_once", {list_type::bullets, "disc", "1", "<b>x</b>\r\n<b>x</b>", "<b>x</b>"}, "",
         "<ul type=\"disc\">\r\n<li><b>x</b></li>\r\n<li>&lt;b&gt;x&lt;/b&gt;</li>\r\n</ul>"},
        {"a_lone_line_feed_stays_in_its_item", {list_type::bullets, "disc", "1", "a\nb\r\n\r\nc"}, "",
         "<ul type=\"disc\">\r\n<li>a\nb</li>\r\n<li></li>\r\n<li>c</li>\r\n</ul>"},
        {"custom_bullets_escape_the_address", {list_type::custom_bullets, "", "1", "x"}, "./img/a\"b.gif",
         "<dl>\r\n<dd><img src=\"./img/a&quot;b.gif\">x</dd>\r\n</dl>"},
        {"a_quote_in_the_start_cannot_end_the_tag", {list_type::numbers, "1", "2\" onclick=\"x", ""}, "",
         "<ol type=\"1\" start=\"2&quot; onclick=&quot;x\">\r\n</ol>"},
    };
    for (const list_case& c : cases) EXPECT_EQ(calculate_list_html(c.fields, c.image), c.expected) << c.name;
}

TEST(list_markup, a_copied_bullet_is_addressed_from_the_site_then_the_document_then_itself) {
    // A site root takes precedence over the document: the path is counted from /s/, so the page's
    // own folder "sub" adds no ../ step.
    EXPECT_EQ(bullet_address_in_page("/s/", "/s/sub/page.html", "/s/img/dot.gif"), "./img/dot.gif");
    EXPECT_EQ(bullet_address_in_page("", "/site/page.html", "/site/img/dot.gif"), "./img/dot.gif");
    EXPECT_EQ(bullet_address_in_page("", "/site/sub/page.html", "/site/img/dot.gif"), "../img/dot.gif");
    // "Untitled-1" has no folder to count from, so the full path follows ///, with its blank
    // written as %20.
    EXPECT_EQ(bullet_address_in_page("", "Untitled-1", "/site/img/a b.gif"), "///site/img/a%20b.gif");
    EXPECT_EQ(bullet_address_in_page("", "", ""), "");
}

}  // namespace
}  // namespace dravik

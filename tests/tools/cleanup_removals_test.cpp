#include "tools/cleanup_removals.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

// The removals work in place; these give their result for a copy.
template <typename Removal, typename... Rest>
std::string removed(Removal removal, std::string text, const Rest&... rest) {
    removal(text, rest...);
    return text;
}

struct removal_row {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(cleanup_removals, empty_containers_go_level_by_level_and_nothing_else) {
    const removal_row rows[] = {
        {"a non-breaking space keeps its container", "<p>&nbsp;</p>", "<p>&nbsp;</p>"},
        {"a comment keeps its container", "<p><!-- k !--></p>", "<p><!-- k !--></p>"},
        {"an empty table cell holds its place", "<tr><td></td><td>x</td></tr>", "<tr><td></td><td>x</td></tr>"},
        {"an empty heading cell", "<tr><TH> </TH></tr>", "<tr><TH> </TH></tr>"},
        {"a named anchor is a link target", "a<a name=\"x\"></a>b", "a<a name=\"x\"></a>b"},
        {"a span other pages link to", "<p><span id=\"sig\"></span>x</p>", "<p><span id=\"sig\"></span>x</p>"},
        {"a script that only loads a file", "<script src=\"a.js\"></script>\r\n<p>x</p>", "<script src=\"a.js\"></script>\r\n<p>x</p>"},
        {"an empty script", "<p>a</p><SCRIPT></SCRIPT>", "<p>a</p><SCRIPT></SCRIPT>"},
        {"an image source", "<div><img src=\"a.png\"></img></div>", "<div><img src=\"a.png\"></img></div>"},
        {"frames, boxes and media", "<iframe></iframe><textarea></textarea><canvas></canvas><video></video><audio></audio><select><option></option></select><object></object><embed></embed>",
         "<iframe></iframe><textarea></textarea><canvas></canvas><video></video><audio></audio><select><option></option></select><object></object><embed></embed>"},
        {"the one space between two words", "<code>class</code><span class=\"w\"> </span><code>signal</code>",
         "<code>class</code><span class=\"w\"> </span><code>signal</code>"},
        {"a space beside a space already", "a <span> </span>b", "a b"},
        {"an empty inline element between words", "a<span></span>b", "ab"},
        {"nested empties go whole in one run", "x<div><p> </p></div>y", "xy"},
        {"white space and line breaks count as empty", "<DIV>\r\n\t </div>", ""},
        {"the end tag's name in another case", "<P></p>", ""},
        {"end tag of another name", "<p></b>", "<p></b>"},
        {"an end tag with a blank inside stays", "<b></b >", "<b></b >"},
        {"the end tag may name a leading part of the start tag's name", "<tdx></td>", ""},
        {"the start tag runs to its first >", "<a <b></a>", ""},
        {"a name must begin with a letter", "<1></1>", "<1></1>"},
        {"a start tag with no > after it", "<p", "<p"},
        {"empty after a removal inside it, on the next round", "<ul><li></li>\r\n</ul>z", "z"},
        {"a tag left of a removed pair joins the next round", "<b><i></i></b><i></i>", ""},
    };
    for (const removal_row& row : rows) EXPECT_EQ(removed(remove_empty_container_tags, row.input), row.expected) << row.what;
}

TEST(cleanup_removals, comments_run_to_the_nearest_bang_close) {
    const removal_row rows[] = {
        {"a comment as the comment command writes it", "a<!-- note !-->b", "ab"},
        {"a comment ending in a plain --> stays", "a<!-- note -->b", "a<!-- note -->b"},
        {"it ends at the nearest !-->", "<!-- a !-->x<!-- b !-->", "x"},
        {"a plain --> inside is passed over", "<!-- a --> b !-->c", "c"},
        {"the shortest comment", "<!--!-->", ""},
        {"across line breaks", "<!-- a\r\nb !-->\r\n", "\r\n"},
        {"one joined by a removal goes next round", "<!<!-- a !-->-- b !-->c", "c"},
        {"an open comment with no end after it", "<!-- x <!-- y", "<!-- x <!-- y"},
        {"a later close still ends an earlier open", "<!-- x <!-- y !--> z", " z"},
    };
    for (const removal_row& row : rows) EXPECT_EQ(removed(remove_comments, row.input), row.expected) << row.what;
}

struct listed_tags_row {
    const char* what;
    std::string list;
    std::string input;
    std::string expected;
};

TEST(cleanup_removals, listed_tags_go_and_their_content_stays) {
    const std::string page = "<FONT size=2>a</font> <img src=\"p.gif\"><b>c</b>";
    const listed_tags_row rows[] = {
        {"names separated by a comma alone", "font,img", page, "a <b>c</b>"},
        {"a blank after the comma is part of the name", "font, img", page, "a <img src=\"p.gif\"><b>c</b>"},
        {"a name with a blank matches nothing", " b", "<b>x</b>", "<b>x</b>"},
        {"a list of blanks removes nothing", "  ", page, page},
        {"an empty piece takes <> and < ...> tags", "b,", "<b>x</b><>y< z>", "xy"},
        {"a start tag needs white space or > after its name", "b", "<br><b\tclass=x>y</b>", "<br>y"},
        {"a start tag with white space needs a > after it", "b", "<b x", "<b x"},
        {"an end tag with a blank before its > stays", "b", "<b>y</b >", "y</b >"},
        {"a piece is a pattern", "h[1-3]", "<h1>a</h1><h2 id=x>b</H2><h4>c</h4>", "ab<h4>c</h4>"},
        {"a tag joined by a removal goes in a later round", "b", "<<b>b><b>x", "x"},
        {"no more rounds than the first search found tags", "b", "<<b>b>x", "<b>x"},
        {"the pieces go in list order", "i,b", "<b<i>>x", "x"},
        {"a piece outside ASCII", "\xC3\xA9t\xC3\xA9", "<\xC3\x89T\xC3\x89>x</\xC3\xA9t\xC3\xA9>", "x"},
    };
    for (const listed_tags_row& row : rows) {
        const tag_list list = compile_tag_list(row.list);
        ASSERT_FALSE(list.invalid_piece) << row.what;
        EXPECT_EQ(removed(remove_specific_tags, row.input, list), row.expected) << row.what;
    }
}

TEST(cleanup_removals, the_list_is_split_at_every_comma_and_each_piece_kept_as_typed) {
    const tag_list list = compile_tag_list("font, img,,b");
    std::vector<std::string> pieces;
    for (const listed_tag& tag : list.pieces) pieces.push_back(tag.piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"font", " img", "", "b"}));
    EXPECT_TRUE(compile_tag_list("").pieces.empty());
}

TEST(cleanup_removals, a_piece_that_forms_no_pattern_is_named) {
    const tag_list bad = compile_tag_list("font,b(,i[");
    ASSERT_TRUE(bad.invalid_piece);
    EXPECT_EQ(*bad.invalid_piece, "b(");
    EXPECT_EQ(bad.reason, "missing closing parenthesis");

    const tag_list closing_only = compile_tag_list("a)");
    ASSERT_TRUE(closing_only.invalid_piece);
    EXPECT_EQ(*closing_only.invalid_piece, "a)");
    EXPECT_FALSE(compile_tag_list("font,img").invalid_piece);
}

}  // namespace
}  // namespace dravik

#include "tools/cleanup_removals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/selection_text.h"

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
        {"blanks around a name are no part of it", "font,  img", page, "a <b>c</b>"},
        {"tabs and blanks on both sides", " \tb\t ", "<b>x</b>", "x"},
        {"a list of blanks removes nothing", "  ", page, page},
        {"empty pieces are passed over", "b,,", "<b>x</b><>y< z>", "x<>y< z>"},
        {"a start tag needs white space or > after its name", "b", "<br><b\tclass=x>y</b>", "<br>y"},
        {"a start tag with white space needs a > after it", "b", "<b x", "<b x"},
        {"an end tag with a blank before its > stays", "b", "<b>y</b >", "y</b >"},
        {"a name with a colon and a dash", "o:p,my-el", "<o:p>a</o:p><my-el x>b</my-el><my>c</my>", "ab<my>c</my>"},
        {"a name is matched in any letter case", "h2", "<H2 id=x>b</h2>", "b"},
        {"a tag joined by a removal goes in a later round", "b", "<<b>b><b>x", "x"},
        {"no more rounds than the first search found tags", "b", "<<b>b>x", "<b>x"},
        {"the pieces go in list order", "i,b", "<b<i>>x", "x"},
    };
    for (const listed_tags_row& row : rows) {
        const tag_list list = compile_tag_list(row.list);
        ASSERT_FALSE(list.invalid_piece) << row.what;
        EXPECT_EQ(removed(remove_specific_tags, row.input, list), row.expected) << row.what;
    }
}

TEST(cleanup_removals, the_list_is_split_at_every_comma_and_each_name_trimmed) {
    const tag_list list = compile_tag_list("font, img,,b ");
    std::vector<std::string> pieces;
    for (const listed_tag& tag : list.pieces) pieces.push_back(tag.piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"font", "img", "b"}));
    EXPECT_TRUE(compile_tag_list("").pieces.empty());
}

// Every piece that is no tag name refuses the whole list and is named as typed.
TEST(cleanup_removals, a_piece_that_is_no_tag_name_is_named) {
    const struct {
        const char* list;
        const char* named;
    } rows[] = {
        {"h1|h2", "h1|h2"}, {"font,.*", ".*"}, {"font, b(,i[", " b("}, {"h[1-3]", "h[1-3]"}, {"a)", "a)"},
        {"p, div b", " div b"}, {"b,\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, {"<b>", "<b>"}, {"a.b", "a.b"},
    };
    for (const auto& row : rows) {
        const tag_list bad = compile_tag_list(row.list);
        ASSERT_TRUE(bad.invalid_piece) << row.list;
        EXPECT_EQ(*bad.invalid_piece, row.named) << row.list;
        EXPECT_TRUE(bad.pieces.empty()) << row.list;
        EXPECT_NE(bad.reason.find("letters, digits"), std::string::npos) << row.list;
    }
    EXPECT_FALSE(compile_tag_list("font,img,o:p,h-1").invalid_piece);
}

// The names of the tags in `page`, start and end tags alike, in order ("b", "/b").
std::vector<std::string> tag_names(std::string_view page) {
    std::vector<std::string> names;
    for (std::size_t lt = page.find('<'); lt != std::string_view::npos; lt = page.find('<', lt + 1)) {
        std::size_t end = lt + 1;
        while (end < page.size() && page[end] != '>' && page[end] != ' ' && page[end] != '\t') ++end;
        if (end > lt + 1) names.emplace_back(page.substr(lt + 1, end - lt - 1));
    }
    return names;
}

// A list is the names it holds: their tags go, every other tag and every word of the text stay;
// a list that holds anything but names changes nothing.
TEST(cleanup_removals, a_list_removes_exactly_the_named_tags_and_keeps_every_word) {
    const std::string page = "<h1>Title</h1>\r\n<p>Use <b>h2</b> headings when 2 &gt; 1.</p><h2 class=a>Part</h2>"
                             "<font size=2>small <img src=\"a.png\"> print</font><o:p>x</o:p>";
    const struct {
        const char* list;
        std::vector<std::string> removed;  // the names whose tags go; none when the list is refused
        bool refused;
    } rows[] = {
        {"h1|h2", {}, true},
        {".", {}, true},
        {".*", {}, true},
        {"h1, h2", {"h1", "h2"}, false},
        {"font,  img", {"font", "img"}, false},
        {" b ,blink,  nosuchtag", {"b"}, false},
        {"o:p", {"o:p"}, false},
        {"blink", {}, false},
    };
    for (const auto& row : rows) {
        const tag_list list = compile_tag_list(row.list);
        EXPECT_EQ(list.invalid_piece.has_value(), row.refused) << row.list;
        std::string cleaned = page;
        if (!list.invalid_piece) remove_specific_tags(cleaned, list);
        std::vector<std::string> kept_tags;
        for (const std::string& name : tag_names(page)) {
            const std::string bare = name.starts_with('/') ? name.substr(1) : name;
            if (std::find(row.removed.begin(), row.removed.end(), bare) == row.removed.end()) kept_tags.push_back(name);
        }
        EXPECT_EQ(tag_names(cleaned), kept_tags) << row.list;
        EXPECT_EQ(reading_text(cleaned), reading_text(page)) << row.list;
    }
}

}  // namespace
}  // namespace dravik

/*
 * Checks three removals that edit a page in place: empty containers, comments, and the tags named
 * in a list. Rows of input and expected text go through the helper removed, which hands back the
 * edited copy. A list is first compiled from its typed form by compile_tag_list, and callers look
 * at invalid_piece before using it, because one bad piece refuses the whole list. The last test
 * compares the tags and the reading text of a page before and after, instead of exact bytes.
 */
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
    // The extra arguments land between the text and the final null pointer, so a tag list becomes
    // the second argument, and the other two removals get just the text and the null. The null is
    // written out because a deduced function pointer has no default arguments.
    removal(text, rest..., nullptr);
    // The parameter was taken by value, so the caller's string is untouched and the edited copy is
    // what comes back.
    return text;
}

struct removal_row {
    const char* what;
    std::string input;
    std::string expected;
};

// An element goes when it holds nothing but white space, and its going may empty its parent: in
// "x<div><p> </p></div>y" the p goes, then the div. White space between two words must survive, so
// both elements of "a<b> </b><i> </i>c" stay. In "x<b> </b><i></i> c" the i goes, b then stands
// beside a blank, and b goes too. An element also stays where the text on its two sides would join
// into a tag, a character reference or one line break.
TEST(cleanup_removals, empty_containers_go_whole_and_nothing_else) {
    const removal_row rows[] = {
        {"a non-breaking space keeps its container", "<p>&nbsp;</p>", "<p>&nbsp;</p>"},
        {"a comment keeps its container", "<p><!-- k !--></p>", "<p><!-- k !--></p>"},
        {"an empty table cell holds its place", "<tr><td></td><td>x</td></tr>", "<tr><td></td><td>x</td></tr>"},
        {"an empty heading cell", "<tr><TH> </TH></tr>", "<tr><TH> </TH></tr>"},
        {"a named anchor is a link target", "a<a name=\"x\"></a>b", "a<a name=\"x\"></a>b"},
        {"a span other pages link to", "<p><span id=\"sig\"></span>x</p>", "<p><span id=\"sig\"></span>x</p>"},
        {"a script that only loads a file", "<script src=\"a.js\"></script>\r\n<p>x</p>", "<script src=\"a.js\"></script>\r\n<p>x</p>"},
        {"an empty script", "<p>a</p><SCRIPT></SCRIPT>", "<p>a</p><SCRIPT></SCRIPT>"},
        {"a picture is content", "<div><img src=\"a.png\"></img></div>", "<div><img src=\"a.png\"></img></div>"},
        {"a line break is content, and no container", "<p><br></p><br></br>", "<p><br></p><br></br>"},
        {"frames, boxes and media", "<iframe></iframe><textarea></textarea><canvas></canvas><video></video><audio></audio><select><option></option></select><object></object><embed></embed>",
         "<iframe></iframe><textarea></textarea><canvas></canvas><video></video><audio></audio><select><option></option></select><object></object><embed></embed>"},
        {"the one space between two words", "<code>class</code><span class=\"w\"> </span><code>signal</code>",
         "<code>class</code><span class=\"w\"> </span><code>signal</code>"},
        {"a space beside a space already", "a <span> </span>b", "a b"},
        {"an empty inline element between words", "a<span></span>b", "ab"},
        {"a space after the next empty element that goes", "x<b> </b><i></i> c", "x c"},
        {"two spaces that part the same words both stay", "a<b> </b><i> </i>c", "a<b> </b><i> </i>c"},
        {"nested empties go whole in one run", "x<div><p> </p></div>y", "xy"},
        {"white space and line breaks count as empty", "<DIV>\r\n\t </div>", ""},
        {"a vertical tab is no white space", "<p>\v</p>", "<p>\v</p>"},
        {"the end tag's name in another case", "<P></p>", ""},
        {"end tag of another name", "<p></b>", "<p></b>"},
        {"an end tag with a blank before its >", "<b></b >", ""},
        {"an end tag of a shorter name closes nothing", "<tdx></td>", "<tdx></td>"},
        {"a > inside a quoted value ends no tag", "<p title=\"a > b\"></p>x<font face='a>b'></font>", "x"},
        {"the start tag reads on past a < in its attributes", "<a <b></a>", ""},
        {"a name must begin with a letter", "<1></1>", "<1></1>"},
        {"a start tag with no > after it", "<p", "<p"},
        {"an element the end of the page cuts off stays, its empty content goes", "<p><b> </b>", "<p>"},
        {"empty after a removal inside it", "<ul><li></li>\r\n</ul>z", "z"},
        {"a tag left of a removed pair", "<b><i></i></b><i></i>", ""},
        {"an element whose going would join a < to a letter stays", "<<b></b>b>", "<<b></b>b>"},
        {"an element whose going would make a reference stays", "&c<b></b>opy;", "&c<b></b>opy;"},
        {"an & that reads the same either way", "AT&<b></b>T", "AT&T"},
        {"an element between a carriage return and a line feed stays", "a\r<b></b>\nb", "a\r<b></b>\nb"},
        {"a style holding only white space", "<style> </style>x", "x"},
        {"a title holding a tag is not empty", "<title><b></b></title>", "<title><b></b></title>"},
    };
    // The checks do not stop the loop, so one run reports every row that fails.
    for (const removal_row& row : rows) EXPECT_EQ(removed(remove_empty_container_tags, row.input), row.expected) << row.what;
}

// A comment ends at the first --> or --!> after its opening, so in "<!-- a --> b !-->c" the rest,
// " b !-->c", is plain text and stays. Comments that open with <!--# and conditional ones are kept
// because servers, the editor or browsers act on them. Inside scripts, text areas and quoted
// values the same characters open no comment.
TEST(cleanup_removals, comments_go_whole_and_the_text_between_them_stays) {
    const removal_row rows[] = {
        {"a comment as the comment command writes it", "a<!-- note !-->b", "ab"},
        {"a comment ending in a plain -->", "a<!-- note -->b", "ab"},
        {"the text between two comments", "<!-- nav -->\r\n<p>one</p><p>two</p><!-- later !-->",
         "\r\n<p>one</p><p>two</p>"},
        {"a comment ends at its first -->", "<!-- a --> b !-->c", " b !-->c"},
        {"--!> ends one", "<!-- a --!>b<!-- c --->d", "bd"},
        {"the shortest comments", "<!---->a<!-->b<!--->c<!--!-->", "abc"},
        {"across line breaks", "<!-- a\r\nb !-->\r\n", "\r\n"},
        {"a comment the end of the page cuts off stays", "x<!-- y <!-- z", "x<!-- y <!-- z"},
        {"a later end ends the first comment", "<!-- x <!-- y !--> z", " z"},
        {"server includes and the editor's own markers stay",
         "<!--#include virtual=\"a.html\" --><!-- a --><!--#template#editable#begin#x#-->",
         "<!--#include virtual=\"a.html\" --><!--#template#editable#begin#x#-->"},
        {"conditional comments stay", "<!--[if IE]><p>old</p><![endif]--><!--[if !IE]><!-->x<!--<![endif]-->",
         "<!--[if IE]><p>old</p><![endif]--><!--[if !IE]><!-->x<!--<![endif]-->"},
        {"a script's own <!-- is the script's", "<script><!-- a() --></script>", "<script><!-- a() --></script>"},
        {"a text area's too", "<textarea><!-- x --></textarea>", "<textarea><!-- x --></textarea>"},
        {"inside a quoted value", "<p title=\"<!-- x -->\">", "<p title=\"<!-- x -->\">"},
        {"a comment whose going would join a < to a letter stays", "<<!-- x -->b>", "<<!-- x -->b>"},
    };
    for (const removal_row& row : rows) EXPECT_EQ(removed(remove_comments, row.input), row.expected) << row.what;
}

// Separate from removal_row because each row also brings the list as a user would type it.
struct listed_tags_row {
    const char* what;
    std::string list;
    std::string input;
    std::string expected;
};

// Start and end tags of a listed name go together with their attributes, and what stood between
// them stays. The whole name must match, so "b" leaves "<br>" alone, and "<b<i>" is a tag named
// "b<i". In "<<b>b><b>x" the first b tag stays, since without it the < before and the "b>" after
// would form a new tag; the second one goes.
TEST(cleanup_removals, listed_tags_go_and_their_content_stays) {
    // Mixes letter cases, attributes and an element without an end tag; the rows that use it
    // differ only in how the list is typed.
    const std::string page = "<FONT size=2>a</font> <img src=\"p.gif\"><b>c</b>";
    const listed_tags_row rows[] = {
        {"names separated by a comma alone", "font,img", page, "a <b>c</b>"},
        {"blanks around a name are no part of it", "font,  img", page, "a <b>c</b>"},
        {"a > in a double-quoted value", "font,  img", "<img src=\"chart.png\" alt=\"sales > 2023\"> Sales rose.",
         " Sales rose."},
        {"a > in a value of a font", "font,  img", "<font face=\"Arial\" title=\"a > b\">Hello</font>", "Hello"},
        {"a > in a single-quoted value", "font", "<font title='a > b'>Hi</font>", "Hi"},
        {"tabs and blanks on both sides", " \tb\t ", "<b>x</b>", "x"},
        {"a list of blanks removes nothing", "  ", page, page},
        {"empty pieces are passed over", "b,,", "<b>x</b><>y< z>", "x<>y< z>"},
        {"a start tag needs white space, / or > after its name", "b", "<br><b\tclass=x>y</b><b/>", "<br>y"},
        {"a start tag the end of the page cuts off stays", "b", "<b x", "<b x"},
        {"an end tag with a blank before its >", "b", "<b>y</b >", "y"},
        {"a name with a colon and a dash", "o:p,my-el", "<o:p>a</o:p><my-el x>b</my-el><my>c</my>", "ab<my>c</my>"},
        {"a name is matched in any letter case", "h2", "<H2 id=x>b</h2>", "b"},
        {"a tag's name runs to white space or >", "i,b", "<b<i>>x", "<b<i>>x"},
        {"a tag whose going would join a < to a letter stays", "b", "<<b>b><b>x", "<<b>b>x"},
        {"tags in scripts, styles, text areas and comments are text",
         "b", "<script>s=\"<b>x</b>\"</script><textarea><b></textarea><!-- <b> --><b>y</b>",
         "<script>s=\"<b>x</b>\"</script><textarea><b></textarea><!-- <b> -->y"},
    };
    for (const listed_tags_row& row : rows) {
        const tag_list list = compile_tag_list(row.list);
        // Stops the test at once: a refused list has no pieces, so comparing the output would say
        // nothing about the removal itself.
        ASSERT_FALSE(list.invalid_piece) << row.what;
        EXPECT_EQ(removed(remove_specific_tags, row.input, list), row.expected) << row.what;
    }
}

// The text splits into "font", " img", an empty piece and "b "; trimming and dropping the empty
// one leaves three names in typed order.
TEST(cleanup_removals, the_list_is_split_at_every_comma_and_each_name_trimmed) {
    const tag_list list = compile_tag_list("font, img,,b ");
    std::vector<std::string> pieces;
    for (const listed_tag& tag : list.pieces) pieces.push_back(tag.piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"font", "img", "b"}));
    EXPECT_TRUE(compile_tag_list("").pieces.empty());
}

// Every piece that is no tag name refuses the whole list and is named as typed.
TEST(cleanup_removals, a_piece_that_is_no_tag_name_is_named) {
    // The named column keeps the blanks around a piece, because the report shows it as typed and
    // not as trimmed.
    const struct {
        const char* list;
        const char* named;
    } rows[] = {
        {"h1|h2", "h1|h2"}, {"font,.*", ".*"}, {"font, b(,i[", " b("}, {"h[1-3]", "h[1-3]"}, {"a)", "a)"},
        {"p, div b", " div b"}, {"b,\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, {"<b>", "<b>"}, {"a.b", "a.b"},
    };
    for (const auto& row : rows) {
        const tag_list bad = compile_tag_list(row.list);
        // Must be an assertion that ends the test, since the next check dereferences the optional.
        ASSERT_TRUE(bad.invalid_piece) << row.list;
        // With several bad pieces the first is reported: "font, b(,i[" names " b(" and not "i[".
        EXPECT_EQ(*bad.invalid_piece, row.named) << row.list;
        // The good names before a bad piece are dropped as well, so a refused list can never be
        // applied in part.
        EXPECT_TRUE(bad.pieces.empty()) << row.list;
        // Matches a fragment of the message, so the rest of its wording can change without
        // breaking the test.
        EXPECT_NE(bad.reason.find("letters, digits"), std::string::npos) << row.list;
    }
    // Colons, dashes and digits are allowed inside a name.
    EXPECT_FALSE(compile_tag_list("font,img,o:p,h-1").invalid_piece);
}

// The names of the tags in `page`, start and end tags alike, in order ("b", "/b").
std::vector<std::string> tag_names(std::string_view page) {
    // A deliberately simple reader, independent of the code under test. It knows nothing of quotes
    // or comments, so it suits pages where each < opens a tag, as in the page below.
    std::vector<std::string> names;
    for (std::size_t lt = page.find('<'); lt != std::string_view::npos; lt = page.find('<', lt + 1)) {
        // Starts past the <, so the slash of an end tag becomes part of the name.
        std::size_t end = lt + 1;
        while (end < page.size() && page[end] != '>' && page[end] != ' ' && page[end] != '\t') ++end;
        // Passes over a < directly followed by >, a blank or a tab, which would give an empty
        // name.
        if (end > lt + 1) names.emplace_back(page.substr(lt + 1, end - lt - 1));
    }
    return names;
}

// A list is the names it holds: their tags go, every other tag and every word of the text stay;
// a list that holds anything but names changes nothing.
TEST(cleanup_removals, a_list_removes_exactly_the_named_tags_and_keeps_every_word) {
    // The word h2 also stands in the running text, inside b, so a removal that matched the name
    // outside of tags would show up as a lost word.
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
    // Names the page does not contain, such as blink, make a valid list that removes nothing,
    // which is different from a refused one.
    for (const auto& row : rows) {
        const tag_list list = compile_tag_list(row.list);
        EXPECT_EQ(list.invalid_piece.has_value(), row.refused) << row.list;
        std::string cleaned = page;
        // A refused list is not applied, so cleaned remains equal to page; its row names no
        // removed tags, and the comparisons below then expect every tag to be there.
        if (!list.invalid_piece) remove_specific_tags(cleaned, list);
        std::vector<std::string> kept_tags;
        for (const std::string& name : tag_names(page)) {
            // Drops the slash so that one listed name covers both tags of an element: "/h1" is
            // looked up as "h1".
            const std::string bare = name.starts_with('/') ? name.substr(1) : name;
            // Keeps the name with its slash, to match what tag_names returns. For "h1, h2" four of
            // the page's thirteen names drop out and nine remain.
            if (std::find(row.removed.begin(), row.removed.end(), bare) == row.removed.end()) kept_tags.push_back(name);
        }
        EXPECT_EQ(tag_names(cleaned), kept_tags) << row.list;
        // Compares the text and not the bytes, since the removed tags make the two pages differ in
        // markup.
        EXPECT_EQ(reading_text(cleaned), reading_text(page)) << row.list;
    }
}

}  // namespace
}  // namespace dravik

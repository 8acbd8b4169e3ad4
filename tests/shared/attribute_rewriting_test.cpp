/*
 * Tests set_tag_attribute, which parses the tag around an offset and then changes one attribute
 * directly in the editor text. An empty value removes the attribute, another value replaces the
 * one present, and a missing attribute is added to the tag. The selection afterwards is part of
 * the contract, since it shows where the edit took place.
 */
#include "shared/attribute_rewriting.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

// The attribute and value are the arguments of the call, and the caret mark in the text supplies
// its offset.
struct rewrite_case {
    const char* name;
    std::string marked;
    std::string attribute;
    std::string value;
    std::string expected;
    text_range selection;  // after the change
};

class attribute_rewriting : public ::testing::Test {
protected:
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
};

// Removal takes the blank before the attribute too, so "<td width=50 nowrap>" becomes "<td
// nowrap>". Replacing keeps the quoting found in the tag, and inserting adds double quotes and a
// blank behind. For height="20" the new text fills 3 to 15, so the caret ends at 16, before the
// bracket. Values are written as given, so escaping is up to the caller.
TEST_F(attribute_rewriting, removes_replaces_and_inserts_in_place) {
    const rewrite_case cases[] = {
        {"removes a quoted value with its quotes", "<td |width='50'>", "width", "", "<td>", {3, 0}},
        {"removes a bare value, the blank after it stays selected", "<td| width=50 nowrap>", "width", "",
         "<td nowrap>", {3, 1}},
        {"removes an empty quoted value", "<img| alt=\"\" src=a>", "alt", "", "<img src=a>", {4, 0}},
        {"removes a value with multibyte text", "<img alt=\"caf\xC3\xA9\"| src=a>", "alt", "", "<img src=a>", {4, 0}},
        {"replaces a bare value, which stays bare", "<td| width=50>", "width", "80%", "<td width=80%>", {13, 0}},
        {"replaces a quoted value between its quotes", "<td width=\"50\"|>", "width", "7", "<td width=\"7\">", {12, 0}},
        {"name in other case changes the same attribute", "<td| width=50>", "WIDTH", "9", "<td width=9>", {11, 0}},
        {"inserts before the bracket with a blank after", "<td|>", "height", "20", "<td height=\"20\" >", {16, 0}},
        {"inserts after the last value", "<img| src=\"a.gif\" alt=x>", "width", "5",
         "<img src=\"a.gif\" alt=x width=\"5\" >", {33, 0}},
        {"inserts the name as written", "<td|>", "Align", "left", "<td Align=\"left\" >", {17, 0}},
        {"writes the value unescaped", "<td|>", "title", "a\"b", "<td title=\"a\"b\" >", {16, 0}},
        {"inserts into an unknown tag's own bracket", "<blink| x>", "width", "5", "<blink x width=\"5\" >", {19, 0}},
        {"without a bracket inserts at the next blank", "<td |class=a\r\nnext", "title", "t",
         "<td title=\"t\"  class=a\r\nnext", {14, 0}},
        {"removing an empty bare value keeps the bracket", "<td| x=>a</td>", "x", "", "<td>a</td>", {3, 1}},
        {"removing an unclosed value stops at the bracket", "<td| width=\"5>rest of page", "width", "",
         "<td>rest of page", {3, 1}},
        {"removes a single-quoted value holding a bracket", "<td| x='a>b'>c</td>", "x", "", "<td>c</td>", {3, 0}},
        {"removes a double-quoted value holding a bracket between others", "<td| a=1 x=\">y\" b=2>c</td>", "x", "",
         "<td a=1 b=2>c</td>", {7, 0}},
        {"replaces the whole of a quoted value holding a bracket", "<td| x='a>b'>c</td>", "x", "z", "<td x='z'>c</td>",
         {8, 0}},
        {"inserts after a quoted value holding a bracket", "<td| x='a>b'>c</td>", "y", "1",
         "<td x='a>b' y=\"1\" >c</td>", {18, 0}},
        {"the tag name is never removed", "<input|=x>", "input", "", "<input=x>", {6, 0}},
        {"removing a missing attribute changes nothing", "<td| width=5>", "height", "", "<td width=5>", {3, 0}},
        {"caret in text outside any tag changes nothing", "ab|c <td>", "width", "5", "abc <td>", {2, 0}},
        {"caret after a tag changes nothing", "<td>|x<p>", "width", "5", "<td>x<p>", {4, 0}},
        {"caret at the start changes nothing", "|<td>", "width", "5", "<td>", {0, 0}},
    };
    for (const auto& c : cases) {
        auto d = doc(c.marked);
        memory_editor ed(d.text);
        // Puts the caret at the mark first, so a case that changes nothing can show that the
        // selection was left alone as well.
        ed.set_selection({static_cast<std::size_t>(d.caret), 0});
        set_tag_attribute(lists, ed, *dictionary, d.caret, c.attribute, c.value);
        EXPECT_EQ(ed.text(), c.expected) << c.name;
        EXPECT_EQ(ed.selection(), c.selection) << c.name;
    }
}

// The lists come from the parse before the edit and are not refreshed. Height's value is still
// noted at 20 although it now stands at 11, so callers must parse again before using a position.
TEST_F(attribute_rewriting, lists_keep_the_tag_as_it_was) {
    memory_editor ed("<td width=50 height=2>");
    set_tag_attribute(lists, ed, *dictionary, 3, "width", "");
    EXPECT_EQ(ed.text(), "<td height=2>");
    EXPECT_EQ(lists.tag_attr_names, (std::vector<std::string>{"width", "height"}));
    EXPECT_EQ(lists.tag_attr_value_positions, (std::vector<std::int32_t>{10, 20}));
}

// Offset 3, just behind the tag name, stays inside the tag through all three edits. Each call has
// to parse the changed text, because the positions noted before the first removal would point at
// the wrong bytes in the second.
TEST_F(attribute_rewriting, each_call_parses_afresh) {
    memory_editor ed("<td width=50 height=2 nowrap>");
    set_tag_attribute(lists, ed, *dictionary, 3, "width", "");
    set_tag_attribute(lists, ed, *dictionary, 3, "height", "");
    set_tag_attribute(lists, ed, *dictionary, 3, "align", "left");
    EXPECT_EQ(ed.text(), "<td nowrap align=\"left\" >");
}

}  // namespace
}  // namespace dravik

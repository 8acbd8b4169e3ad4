/*
 * Checks the functions that move between the tags around a caret: pairing a start tag with its end
 * tag, stepping to the next or previous known tag, selecting the element at the caret and finding
 * a tag's closing bracket. Rows of marked text go through doc(), which yields the plain text and
 * the caret offset, then through a memory_editor into the function under test. A tag's position is
 * the offset just after its opening bracket, and -1 stands for no such tag. The selection tests
 * place an empty selection at the caret and read it back after the call.
 */
#include "shared/tag_navigation.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

class tag_navigation : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so every test starts with a dictionary of
    // its own.
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
};

using finder = std::ptrdiff_t (*)(const editor&, const tag_dictionary&, std::ptrdiff_t);

// The functions in these tables share the finder signature, so one table can hold both search
// directions and run() can drive them all.
struct navigation_case {
    const char* name;
    finder find;
    std::string marked;
    std::ptrdiff_t expected;
};

void run(const navigation_case& c, const tag_dictionary& dictionary) {
    auto d = doc(c.marked);
    memory_editor ed(d.text);
    EXPECT_EQ(c.find(ed, dictionary, d.caret), c.expected) << c.name << ": " << c.marked;
}

TEST_F(tag_navigation, pairs_start_and_end_tags) {
    // Nesting decides the partner: in "<b>x<b>y</b>z</b>" the end tag at 9 belongs to the start
    // tag at 5, so the outer start tag at 1 must get 14. The row with a line end after the name
    // shows the same, since its inner tag counts and the answer is 16 and not 11.
    const navigation_case cases[] = {
        {"end tag from just after the bracket", find_matching_end_tag, "<|b>x</b>", 5},
        {"end tag from just before the tag", find_matching_end_tag, "|<b>x</b>", 5},
        {"end tag from inside the name", find_matching_end_tag, "<b| class=x>y</b>", 13},
        {"start tag from inside the end tag", find_matching_start_tag, "<b>x<|/b>", 1},
        {"start tag from the end tag's name", find_matching_start_tag, "<b>x</b|>", 1},
        {"start tag from just before the end tag", find_matching_start_tag, "<b>x|</b>", 1},
        {"outer start to outer end", find_matching_end_tag, "<|b>x<b>y</b>z</b>", 14},
        {"outer end to outer start", find_matching_start_tag, "<b>x<b>y</b>z<|/b>", 1},
        {"inner start to inner end", find_matching_end_tag, "<b>x<|b>y</b>z</b>", 9},
        {"inner end to inner start", find_matching_start_tag, "<b>x<b>y<|/b>z</b>", 5},
        {"names compare without case", find_matching_end_tag, "<|B>x</b>", 5},
        {"end tag in capitals", find_matching_start_tag, "<b>x<|/B>", 1},
        {"start tag with a line end after its name counts", find_matching_end_tag, "<|b>x<b\r\n>y</b>z</b>", 16},
        {"no closing text", find_matching_end_tag, "<|br>x", -1},
        {"end tag missing", find_matching_end_tag, "<|b>x", -1},
        {"start tag missing", find_matching_start_tag, "x<|/b>", -1},
        {"caret outside any tag", find_matching_end_tag, "<b>x|</b>", -1},
        {"caret after the end of the text", find_matching_end_tag, "<b>", -1},
    };
    for (const auto& c : cases) run(c, *dictionary);
}

TEST_F(tag_navigation, pairing_counts_only_tags_of_that_very_name) {
    // A name has to match as a whole, not by its first letters. In the first row br, big and body
    // all lie between the b tags, yet none of them changes the nesting, so the end tag at 28 is
    // the partner.
    const navigation_case cases[] = {
        {"br, big and body are not b", find_matching_end_tag, "<|b>x<br><big>y</big><body>z</b>", 28},
        {"br is not b, backwards", find_matching_start_tag, "<b>x<br>y<|/b>", 1},
        {"big is not b, backwards", find_matching_start_tag, "<b>x<big>y</big><|/b>", 1},
        {"pre and param are not p", find_matching_end_tag, "<|p>a<pre>b</pre><param>c</p>", 25},
        {"a name cut off by the end of the text is no tag", find_matching_start_tag, "<b>x<|/b><b", 1},
    };
    for (const auto& c : cases) run(c, *dictionary);
}

TEST_F(tag_navigation, next_and_previous_tag) {
    // The bracket touching the caret is passed over in both directions. With the caret at 0 in
    // "<b>x</b>" the next tag is the one at 5, and with the caret at 5 the previous tag is the one
    // at 1. One byte deeper inside a tag, the previous tag is that tag itself.
    const navigation_case cases[] = {
        {"skips the tag right after the caret", find_next_tag, "|<b>x</b>", 5},
        {"nothing after the last tag", find_next_tag, "<b>x<|/b>", -1},
        {"skips unknown tags", find_next_tag, "|<x><blink>a<b>", 12},
        {"finds an end tag", find_next_tag, "<b>|x</b>", 5},
        {"caret at the end", find_next_tag, "<b>|", -1},
        {"negative caret", find_next_tag, "<b>", -1},
        {"previous from an end tag", find_previous_tag, "<b>x<|/b>", 1},
        {"previous from just after the first bracket", find_previous_tag, "<|b>x</b>", -1},
        {"previous from deeper inside a tag finds its own bracket", find_previous_tag, "<b>x<i|>", 5},
        {"previous skips unknown tags", find_previous_tag, "<p><blink>x|", 1},
        {"previous at the start", find_previous_tag, "|<b>", -1},
    };
    for (const auto& c : cases) run(c, *dictionary);
    memory_editor ed("<b>");
    EXPECT_EQ(find_next_tag(ed, *dictionary, -5), -1);
    EXPECT_EQ(find_previous_tag(ed, *dictionary, 99), 1) << "a caret past the end looks back from the end";
}

struct select_case {
    const char* name;
    std::string marked;
    text_range expected;
};

TEST_F(tag_navigation, select_current_element) {
    // The expected range is a start and a length, brackets included: {4, 8} covers "<i>y</i>",
    // which begins at offset 4 and is eight bytes long. The br row gives the whole p element,
    // because br has no end tag to pair with.
    const select_case cases[] = {
        {"from inside an element without an end tag", "<p>x<b|r>y</p>", {0, 13}},
        {"from just after the bracket of the end tag", "<p>x<br>y<|/p>", {0, 13}},
        {"from the text after an element", "<p>x<i>y</i>z|w</p>", {4, 8}},
        {"from the text inside", "<p>x<i>y|</i>z</p>", {4, 8}},
        {"the nearest element, not the enclosing one", "<p><b>x</b>y|</p>", {3, 8}},
        {"from inside the start tag", "<div class=a|>x</div>", {0, 20}},
        {"an end tag in capitals", "<p>x</P|>", {0, 8}},
    };
    for (const auto& c : cases) {
        auto d = doc(c.marked);
        memory_editor ed(d.text);
        ed.set_selection({static_cast<std::size_t>(d.caret), 0});
        select_current_element(ed, *dictionary);
        EXPECT_EQ(ed.selection(), c.expected) << c.name;
    }
}

TEST_F(tag_navigation, select_current_element_leaves_the_caret_when_nothing_pairs) {
    // Each caret here has no complete pair to select: it stands before the element, one of the
    // tags is missing, the name is unknown or there is no tag at all. The empty selection must
    // come back unchanged.
    const char* const cases[] = {"|<p>x</p>", "<b>x|", "x</b>|", "<br>|", "<blink>x|</blink>", "plain| text"};
    for (const char* marked : cases) {
        auto d = doc(marked);
        memory_editor ed(d.text);
        ed.set_selection({static_cast<std::size_t>(d.caret), 0});
        select_current_element(ed, *dictionary);
        EXPECT_EQ(ed.selection(), (text_range{static_cast<std::size_t>(d.caret), 0})) << marked;
    }
}

TEST_F(tag_navigation, tag_end_outside_quotes) {
    memory_editor head("<head>");
    // The answer is the offset just past the bracket, so the one at index 5 of "<head>" gives 6.
    // Offset 6 finds nothing more and gives 0, while offset 0 gives -1, so callers meet two
    // different values for failure.
    EXPECT_EQ(find_tag_end_outside_quotes(head, 1), 6);
    EXPECT_EQ(find_tag_end_outside_quotes(head, 6), 0);
    EXPECT_EQ(find_tag_end_outside_quotes(head, 0), -1);
    EXPECT_EQ(find_tag_end_outside_quotes(head, 50), 0);
    memory_editor quoted("<a title=\">\">");
    EXPECT_EQ(find_tag_end_outside_quotes(quoted, 1), 11) << "a bracket inside quotes counts";
}

}  // namespace
}  // namespace dravik

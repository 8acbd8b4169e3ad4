/*
 * Checks moving the tag at the caret past the tag before or behind it. Each case is a text with
 * "|" where the caret stands; doc takes the mark out and gives the text and the caret's offset,
 * both for the start and for the expected result.
 */
#include "shared/tag_moving.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

using mover = void (*)(editor&, const tag_dictionary&, std::ptrdiff_t);

struct move_case {
    const char* name;
    mover move;
    std::string marked;
    std::string expected;  // the text after the move with the caret marked
};

class tag_moving : public ::testing::Test {
protected:
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
};

TEST_F(tag_moving, moves_the_tag_at_the_caret_past_its_neighbour) {
    // The tag changes places with everything up to the far end of its neighbour, the text between
    // them included. An unknown tag can be passed but not moved, and a tag that never ends stops
    // the move.
    const move_case cases[] = {
        {"start tag right past the text and the next tag", move_tag_right, "a<|b>xyz</b>c", "axyz</b><|b>c"},
        {"nothing follows", move_tag_right, "axyz</b><|b>c", "axyz</b><|b>c"},
        {"end tag right", move_tag_right, "<b>x</|b>y<i>", "<b>xy<i></|b>"},
        {"right past an unknown tag", move_tag_right, "<p|>a<blink>", "a<blink><p|>"},
        {"the caret keeps its place in the tag", move_tag_right, "<td wi|dth=5><tr>", "<tr><td wi|dth=5>"},
        {"left past the previous tag and its text", move_tag_left, "<i>x<|b>", "<|b><i>x"},
        {"left past an unknown tag", move_tag_left, "<x>a<b|>", "<b|><x>a"},
        {"nothing before", move_tag_left, "x<|b><i>", "x<|b><i>"},
        {"caret outside any tag", move_tag_right, "<b>x|y<i>", "<b>x|y<i>"},
        {"unknown tag at the caret", move_tag_right, "<blink|>x<b>", "<blink|>x<b>"},
        {"next tag begins inside this one", move_tag_right, "a<b |x<i>", "a<b |x<i>"},
        {"next tag never ends", move_tag_right, "<b|>x<i", "<b|>x<i"},
        {"tag at the caret never ends", move_tag_left, "<i>x<b |", "<i>x<b |"},
    };
    for (const auto& c : cases) {
        auto d = doc(c.marked);
        auto after = doc(c.expected);
        memory_editor ed(d.text);
        // The selection is set first because the move must carry it along: in the "td" case the
        // caret goes from offset 6 to 10, behind the 4 bytes of "<tr>".
        ed.set_selection({static_cast<std::size_t>(d.caret), 0});
        c.move(ed, *dictionary, d.caret);
        EXPECT_EQ(ed.text(), after.text) << c.name;
        EXPECT_EQ(ed.selection(), (text_range{static_cast<std::size_t>(after.caret), 0})) << c.name;
    }
}

TEST_F(tag_moving, a_move_is_one_change_of_the_moved_bytes) {
    auto d = doc("head <p>a<b|>x</b> tail");
    memory_editor ed(d.text);
    ed.set_selection({static_cast<std::size_t>(d.caret), 0});
    std::vector<std::string> texts;
    // Keeps the text as it is after each change. A removal followed by an insertion would leave
    // two entries, the first without the moved tag.
    ed.add_change_listener([&] { texts.emplace_back(ed.text()); });
    move_tag_left(ed, *dictionary, d.caret);
    EXPECT_EQ(texts, (std::vector<std::string>{"head <b><p>ax</b> tail"}));
}

}  // namespace
}  // namespace dravik

#include "shared/editor_text_mirror.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "shared/attribute_parsing.h"
#include "shared/markup_scan.h"
#include "shared/tag_recognition.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"
#include "support/random_markup.h"

namespace dravik {
namespace {

// An editor whose changes raise no change events, as when the system rewrites the text with
// editor events suppressed.
class quiet_editor : public memory_editor {
public:
    using memory_editor::memory_editor;

protected:
    void text_changed() override {}
};

TEST(editor_text_mirror, is_the_editors_own_bytes) {
    memory_editor editor("<p>caf\xC3\xA9</p>\r\n");
    editor_text_mirror mirror(editor);
    EXPECT_EQ(mirror.editor_text_bytes(), editor.text());
    EXPECT_EQ(mirror.editor_text_bytes().data(), editor.text().data()) << "no copy of the document";
    EXPECT_EQ(mirror.editor_text_length(), 14u);
}

TEST(editor_text_mirror, follows_every_change) {
    memory_editor editor("<p>x</p>");
    editor_text_mirror mirror(editor);
    editor.set_selection({1, 1});
    editor.replace_selection("table");
    EXPECT_EQ(mirror.editor_text_bytes(), "<table>x</p>");
    EXPECT_EQ(mirror.editor_text_length(), 12u);
    editor.set_text("");
    EXPECT_EQ(mirror.editor_text_length(), 0u);
}

TEST(editor_text_mirror, follows_changes_made_without_change_events) {
    auto dictionary = make_builtin_tag_dictionary();
    quiet_editor editor("<p class=x>");
    editor_text_mirror mirror(editor);
    completion_values completion;
    EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, 5), 64);

    editor.set_selection({1, 1});
    editor.replace_selection("table");
    EXPECT_EQ(find_tag_number_at(mirror, *dictionary, completion, 5), 80);
    EXPECT_EQ(find_endtag_number_at(mirror, *dictionary, 5), no_tag);
    EXPECT_EQ(find_line_or_tag_end(mirror, 1), 15) << "the length is that of the new text";
    EXPECT_EQ(completion.completion_context_position, 0);
}

struct window_case {
    std::string name;
    std::string marked;  // the text with the offset marked by "|"
    std::string window;  // the bytes the recognisers are given
};

class tag_windows : public ::testing::TestWithParam<window_case> {};

TEST_P(tag_windows, reach_from_the_open_tag_to_what_ends_it) {
    const testing::marked_text at = testing::doc(GetParam().marked);
    memory_editor editor(at.text);
    const text_window window = editor_text_mirror(editor).tag_window(static_cast<std::size_t>(at.caret));
    EXPECT_EQ(window.bytes, GetParam().window);
    EXPECT_EQ(at.text.substr(window.start, window.bytes.size()), window.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    editor_text_mirror, tag_windows,
    ::testing::Values(window_case{"inside_a_name", "x<ta|ble border=1><td>", "<table border=1><"},
                      window_case{"after_the_tag", "<p>a|b c</p>", "<p>ab c</p>"},
                      window_case{"no_tag_before", "plain |text <b>", "plain text <b>"},
                      window_case{"nothing_after", "<p class=|x", "<p class=x"},
                      window_case{"at_the_start", "|<p>", "<p>"},
                      window_case{"far_back", "<p " + std::string(3000, 'a') + "|>", "<p " + std::string(3000, 'a') + ">"},
                      // The look back grows in steps of 256, 512, ... bytes: a "<" on either side
                      // of a step's edge, and a second one further back, which is not the last.
                      window_case{"at_a_steps_edge", "x<p " + std::string(253, 'a') + "|>", "<p " + std::string(253, 'a') + ">"},
                      window_case{"just_past_a_steps_edge", "<i <p " + std::string(254, 'a') + "|>",
                                  "<p " + std::string(254, 'a') + ">"},
                      window_case{"none_in_a_long_text", std::string(5000, 'a') + "|>", std::string(5000, 'a') + ">"}),
    testing::case_name{});

// The recognisers read only the window, so what stands before it cannot change an answer: random
// markup, with each answer checked against the same text behind a long run of other markup.
TEST(editor_text_mirror, answers_do_not_depend_on_the_text_outside_the_window) {
    auto dictionary = make_builtin_tag_dictionary();
    static constexpr std::string_view pieces[] = {"<", ">", "=", " ", "\r\n", "\"", "table", "td", "p", "x", "class"};
    const std::string far = "<b>" + std::string(5000, 'w') + "</b>";
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const std::string text = testing::random_markup(random, 40, pieces);
        testing::exact_editor alone(text);
        testing::exact_editor behind(far + text);
        const editor_text_mirror near(alone);
        const editor_text_mirror padded(behind);
        for (std::size_t offset = 1; offset <= text.size(); ++offset) {
            SCOPED_TRACE(::testing::Message() << "\"" << text << "\" at " << offset);
            const auto at = static_cast<std::ptrdiff_t>(offset);
            const auto moved = static_cast<std::ptrdiff_t>(offset + far.size());
            const int tag = start_tag_number_at(near, *dictionary, at);
            // Before the text's first "<" the padding's own tag is the one open.
            if (text.substr(0, offset).find('<') == std::string::npos) continue;
            EXPECT_EQ(start_tag_number_at(padded, *dictionary, moved), tag);
            EXPECT_EQ(find_endtag_number_at(padded, *dictionary, moved), find_endtag_number_at(near, *dictionary, at));
            tag_attribute_lists lists;
            tag_attribute_lists padded_lists;
            parse_tag_attributes_at(lists, near, *dictionary, at, true);
            parse_tag_attributes_at(padded_lists, padded, *dictionary, moved, true);
            EXPECT_EQ(padded_lists.tag_attr_names, lists.tag_attr_names);
            EXPECT_EQ(padded_lists.tag_attr_values, lists.tag_attr_values);
            for (std::int32_t& position : padded_lists.tag_attr_value_positions)
                position -= static_cast<std::int32_t>(far.size());
            EXPECT_EQ(padded_lists.tag_attr_value_positions, lists.tag_attr_value_positions);
        }
    }
}

}  // namespace
}  // namespace dravik

#include "shared/editor_text_mirror.h"

#include <gtest/gtest.h>

#include <memory>

#include "shared/tag_recognition.h"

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

}  // namespace
}  // namespace dravik

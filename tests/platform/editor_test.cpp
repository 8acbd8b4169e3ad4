#include "platform/editor.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(memory_editor, replace_selection_moves_caret_and_notifies) {
    memory_editor e("hello world");
    int changes = 0;
    e.add_change_listener([&] { ++changes; });
    e.set_selection({6, 5});
    EXPECT_EQ(e.selected_text(), "world");
    e.replace_selection("there!");
    EXPECT_EQ(e.text(), "hello there!");
    EXPECT_EQ(e.selection(), (text_range{12, 0}));
    EXPECT_EQ(changes, 1);
}

TEST(memory_editor, selection_is_cut_to_the_text) {
    memory_editor e("abc");
    e.set_selection({2, 10});
    EXPECT_EQ(e.selection(), (text_range{2, 1}));
    e.set_selection({99, 1});
    EXPECT_EQ(e.selection(), (text_range{3, 0}));
}

}  // namespace
}  // namespace dravik

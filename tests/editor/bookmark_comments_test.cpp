/*
 * Checks how a bookmark comment is opened by key and saved: an unknown key appends an entry, a
 * known one overwrites the last entry filed under it.
 */
#include "editor/bookmark_comments.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(bookmark_comments, a_new_key_files_a_new_comment_and_a_known_key_edits_the_last_one_filed) {
    bookmark_comment_state state;
    state.open_bookmark_comment(7);
    EXPECT_EQ(state.bookmark_edit_index, std::nullopt);
    EXPECT_EQ(state.edited_text(), "");
    state.save_comment("first");
    // Adds a second entry under key 7 by hand, since saving through the state would edit the first
    // one instead.
    state.bookmark_comments.push_back({"second", 7});

    state.open_bookmark_comment(7);
    EXPECT_EQ(state.bookmark_edit_index, 2u) << "the last entry with the key wins";
    EXPECT_EQ(state.edited_text(), "second");
    state.save_comment("changed");
    EXPECT_EQ(state.bookmark_comments,
              (std::vector<bookmark_comment>{{"", 0}, {"first", 7}, {"changed", 7}}));

    state.open_bookmark_comment(0);
    EXPECT_EQ(state.bookmark_edit_index, 0u) << "entry 0 is filed under key 0";
}

}  // namespace
}  // namespace dravik

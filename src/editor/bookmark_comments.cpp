/*
 * Finds or adds a comment by key: open_bookmark_comment() picks the entry, and save_comment()
 * relies on that choice.
 */
#include "editor/bookmark_comments.h"

namespace dravik {

void bookmark_comment_state::open_bookmark_comment(std::int16_t key) {
    bookmark_new_position = key;
    bookmark_edit_index.reset();
    // Runs to the end so the last match wins: keys 0, 5, 7, 5 opened with 5 give index 3.
    for (std::size_t i = 0; i < bookmark_comments.size(); ++i)
        if (bookmark_comments[i].comment_line == key) bookmark_edit_index = i;
}

std::string bookmark_comment_state::edited_text() const {
    return bookmark_edit_index ? bookmark_comments.at(*bookmark_edit_index).comment_text : std::string();
}

void bookmark_comment_state::save_comment(const std::string& text) {
    if (bookmark_edit_index) {
        bookmark_comments.at(*bookmark_edit_index).comment_text = text;
    } else {
        bookmark_comments.push_back({text, bookmark_new_position});
    }
}

}  // namespace dravik

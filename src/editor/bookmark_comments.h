// The small text dialog `frmzbookcom` as data: in its comment mode it asks for the text of an
// HTML comment; in its bookmark mode it files a free text under a bookmark key in one table
// shared by all documents, which lives for the run and is never saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct bookmark_comment {
    std::string comment_text;
    std::int16_t comment_line = 0;  // the key the comment is filed under
    bool operator==(const bookmark_comment&) const = default;
};

struct bookmark_comment_state {
    // 1: comment mode; any other value: bookmark mode. Back to 0 whenever the dialog closes.
    std::uint8_t FORM_MODE = 0;
    // Entry 0 always exists; entries are only added at the end or changed.
    std::vector<bookmark_comment> bookmark_comments{bookmark_comment{}};
    // The key for a comment to be added.
    std::int16_t bookmark_new_position = 0;
    // The comment being edited; nothing for a new one.
    std::optional<std::size_t> bookmark_edit_index;

    // Chooses the comment filed last under `key` for editing, or a new one for that key.
    void open_bookmark_comment(std::int16_t key);
    // The text the dialog starts with in bookmark mode.
    std::string edited_text() const;
    // "&Save Comment": changes the edited comment, or files a new one under the key.
    void save_comment(const std::string& text);
};

}  // namespace dravik

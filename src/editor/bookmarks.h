// A document's bookmarks: 1-based line numbers in the order they were added, each line at most
// once. They are fixed numbers: editing the text does not move them, so one can come to name
// another line or a line past the end of the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/code_window.h"
#include "platform/menu_bar_model.h"

namespace dravik {

using bookmark_list = std::vector<std::int32_t>;

// The Go to Bookmark submenu names the first this many bookmarks; "More" reaches the others.
inline constexpr int bookmark_menu_items = 10;

// Appends `line` unless the list holds it. The first line is never bookmarked: answers false for
// it, true otherwise (also when the line was already there).
bool add_bookmark(bookmark_list& bookmarks, std::int32_t line);
// Removes the entry for `line`; later entries move up a position. False when there was none.
bool remove_bookmark(bookmark_list& bookmarks, std::int32_t line);
// The nearest bookmarked line after or before `line`; nothing at the end of that side (no wrap).
std::optional<std::int32_t> next_bookmark(const bookmark_list& bookmarks, std::int32_t line);
std::optional<std::int32_t> previous_bookmark(const bookmark_list& bookmarks, std::int32_t line);
// The line of the bookmark at 1-based `position`, nothing outside the list.
std::optional<std::int32_t> bookmark_at(const bookmark_list& bookmarks, std::int64_t position);
// The 1-based position of the bookmark on `line`, which the gutter shows on that line's tile.
std::optional<int> bookmark_position(const bookmark_list& bookmarks, std::int32_t line);

// The key of the Go to Bookmark item for position k: "mnubookn1" to "mnubookn10".
std::string bookmark_item_key(int position);
// What "More" says when the list is shorter than the position asked for.
std::string missing_bookmark_message(std::int32_t position);

// Shows as many of the items "#1" to "#10" of the first menu bar as the shown document has
// bookmarks and hides the rest; with no document shown, hides them all.
void fix_bookmarks_menu(menu_bar_model& first_bar, const clscodewindow* shown);

}  // namespace dravik

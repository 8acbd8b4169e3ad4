/*
 * Works on a plain list in order of adding, so every lookup scans it. Positions shown to the user
 * count from 1 and indexes from 0; the functions here convert between them.
 */
#include "editor/bookmarks.h"

#include <algorithm>

namespace dravik {

bool add_bookmark(bookmark_list& bookmarks, std::int32_t line) {
    if (line <= 1) return false;
    if (std::find(bookmarks.begin(), bookmarks.end(), line) == bookmarks.end()) bookmarks.push_back(line);
    return true;
}

bool remove_bookmark(bookmark_list& bookmarks, std::int32_t line) {
    const auto found = std::find(bookmarks.begin(), bookmarks.end(), line);
    if (found == bookmarks.end()) return false;
    bookmarks.erase(found);
    return true;
}

// The list is unsorted, so the smallest line above `line` is sought: from 20 in {40, 12, 25}, 40
// is taken first and then replaced by 25. The strict comparison skips a bookmark on the line
// itself.
std::optional<std::int32_t> next_bookmark(const bookmark_list& bookmarks, std::int32_t line) {
    std::optional<std::int32_t> best;
    for (std::int32_t b : bookmarks)
        if (b > line && (!best || b < *best)) best = b;
    return best;
}

std::optional<std::int32_t> previous_bookmark(const bookmark_list& bookmarks, std::int32_t line) {
    std::optional<std::int32_t> best;
    for (std::int32_t b : bookmarks)
        if (b < line && (!best || b > *best)) best = b;
    return best;
}

std::optional<std::int32_t> bookmark_at(const bookmark_list& bookmarks, std::int64_t position) {
    // Checked in 64 bits before the cast, so zero and negative positions never become huge
    // indexes.
    if (position < 1 || position > static_cast<std::int64_t>(bookmarks.size())) return std::nullopt;
    return bookmarks[static_cast<std::size_t>(position - 1)];
}

std::optional<int> bookmark_position(const bookmark_list& bookmarks, std::int32_t line) {
    const auto found = std::find(bookmarks.begin(), bookmarks.end(), line);
    if (found == bookmarks.end()) return std::nullopt;
    return static_cast<int>(found - bookmarks.begin()) + 1;
}

std::string bookmark_item_key(int position) { return "mnubookn" + std::to_string(position); }

std::string missing_bookmark_message(std::int32_t position) {
    return "Bookmark #" + std::to_string(position) + " does not exist !";
}

void fix_bookmarks_menu(menu_bar_model& first_bar, const clscodewindow* shown) {
    // No document counts as no bookmarks. With a count of 3, items 1 to 3 are shown and 4 to 10
    // hidden; an item the bar lacks is skipped.
    const std::size_t count = shown ? shown->bookmarks.size() : 0;
    for (int k = 1; k <= bookmark_menu_items; ++k) {
        const int position = first_bar.find(bookmark_item_key(k));
        if (position >= 0) first_bar.set_visible(position, static_cast<std::size_t>(k) <= count);
    }
}

}  // namespace dravik

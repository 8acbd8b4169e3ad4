/*
 * Carries out the bookmark menu commands by joining the list functions to the editor, the menu and
 * the gutter. Each command fetches the shown document's list through list(), which is null when no
 * document is shown, and turns the caret into a 1-based line before asking the list. Adding and
 * removing refresh the menu when the list function answers true, and moves end in go_to_line().
 */
#include "editor/bookmark_commands.h"

#include "editor/bookmarks.h"
#include "editor/command_table.h"
#include "shell/whole_number.h"

namespace dravik {

bookmark_list* bookmark_commands::list() {
    clscodewindow* document = documents_.shown_document();
    return document ? &document->bookmarks : nullptr;
}

// Uses the start of the selection, so with several lines selected the first one counts. The editor
// counts lines from 0, hence the +1.
std::int32_t bookmark_commands::caret_line() {
    return static_cast<std::int32_t>(shown().line_from_position(shown().selection().start)) + 1;
}

void bookmark_commands::go_to_line(std::int32_t line) {
    const std::ptrdiff_t position = shown().line_index(line - 1);
    if (position != -1) shown().set_selection({static_cast<std::size_t>(position), 0});
    documents_.hooks().drawnumbers();
}

void bookmark_commands::fix_bookmarks_menu() {
    dravik::fix_bookmarks_menu(documents_.bars().SmartMenuXP1, documents_.shown_document());
}

void bookmark_commands::mnuaddbook_Click() {
    // add_bookmark() also answers true for a line already listed, so the menu is then refreshed
    // without a change.
    if (bookmark_list* bookmarks = list(); bookmarks && add_bookmark(*bookmarks, caret_line())) fix_bookmarks_menu();
    documents_.hooks().drawnumbers();
}

void bookmark_commands::mnurembook_Click() {
    if (bookmark_list* bookmarks = list(); bookmarks && remove_bookmark(*bookmarks, caret_line()))
        fix_bookmarks_menu();
    documents_.hooks().drawnumbers();
}

void bookmark_commands::mnuremallbook_click() {
    if (bookmark_list* bookmarks = list()) bookmarks->clear();
    // Outside the test on purpose of the menu: with no document shown this hides the numbered
    // items.
    fix_bookmarks_menu();
    documents_.hooks().drawnumbers();
}

void bookmark_commands::mnunextbook_Click() {
    const bookmark_list* bookmarks = list();
    if (!bookmarks) return;
    if (const std::optional<std::int32_t> line = next_bookmark(*bookmarks, caret_line())) go_to_line(*line);
}

void bookmark_commands::mnuprevbook_Click() {
    const bookmark_list* bookmarks = list();
    if (!bookmarks) return;
    if (const std::optional<std::int32_t> line = previous_bookmark(*bookmarks, caret_line())) go_to_line(*line);
}

void bookmark_commands::go_to_bookmark(std::int64_t position) {
    const bookmark_list* bookmarks = list();
    const std::optional<std::int32_t> line = bookmarks ? bookmark_at(*bookmarks, position) : std::nullopt;
    if (line) {
        go_to_line(*line);
    } else {
        documents_.hooks().drawnumbers();
    }
}

void bookmark_commands::mnubookgomore_Click() {
    const std::optional<std::string> answer = ui_.input_box("Please enter the number of the Bookmark", program_title, "");
    if (!answer) return;
    const std::optional<std::int32_t> position = rounded_whole_number(*answer);
    if (!position) return;
    const bookmark_list* bookmarks = list();
    const std::size_t count = bookmarks ? bookmarks->size() : 0;
    // With no document the count is 0, so any positive number is reported as missing. With three
    // bookmarks, 5 brings the message and 3 goes on to index 2.
    if (*position > 0 && static_cast<std::size_t>(*position) > count) {
        ui_.message_box(missing_bookmark_message(*position), message_buttons::ok, message_icon::warning);
        return;
    }
    if (*position < 1) return;
    // Here the position lies between 1 and count, so the count is above 0 and `bookmarks` cannot
    // be null.
    go_to_line(bookmarks->at(static_cast<std::size_t>(*position - 1)));
}

void bookmark_commands::register_in(command_registry& commands) {
    static constexpr command_row<bookmark_commands> rows[] = {
        {"mnuaddbook_click", &bookmark_commands::mnuaddbook_Click},
        {"mnurembook_click", &bookmark_commands::mnurembook_Click},
        {"mnuremallbook_click", &bookmark_commands::mnuremallbook_click},
        {"mnunextbook_click", &bookmark_commands::mnunextbook_Click},
        {"mnuprevbook_click", &bookmark_commands::mnuprevbook_Click},
        {"mnubookgomore_click", &bookmark_commands::mnubookgomore_Click},
    };
    // The registry and the hook keep calling into this object, so it must outlive their use.
    register_commands<bookmark_commands>(commands, *this, rows);
    // k is captured by value, giving each item its own number: "mnubookn3_click" goes to bookmark
    // 3.
    for (int k = 1; k <= bookmark_menu_items; ++k)
        commands.add(bookmark_item_key(k) + "_click", [this, k] { go_to_bookmark(k); });
    documents_.hooks().fix_bookmarks_menu = [this] { fix_bookmarks_menu(); };
}

}  // namespace dravik

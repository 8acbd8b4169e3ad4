/*
 * Runs the bookmark commands by their menu names on an open document and checks what they leave
 * behind. A test opens numbered lines, puts the caret on one and runs a command, then reads the
 * document's list, the visible menu items, the gutter rows or the caret. Bookmarks are line
 * numbers counted from one, kept in the order of adding: the place in that list numbers the menu
 * item and the gutter tile, while next and previous go by line number. The repaint counter runs on
 * through a test, so it is reset before a single command is measured.
 */
#include "editor/bookmark_commands.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "editor/gutter_rows.h"

namespace dravik {
namespace {

struct bookmark_commands_test : testing::editing_fixture {
    int repaints = 0;

    void SetUp() override {
        editing_fixture::SetUp();
        // Stands in for the drawing of the gutter, so the tests can count the requests to repaint
        // it.
        documents->hooks().drawnumbers = [this] { ++repaints; };
    }
    // A document of `lines` lines "line 1" … "line n".
    void open_lines(int lines) {
        std::string text;
        // The last line gets no line end; with one, the text would have an empty line more than
        // asked for.
        for (int n = 1; n <= lines; ++n) text += "line " + std::to_string(n) + (n < lines ? "\r\n" : "");
        open(text);
        // Drops any repaint caused by opening, so the counts in the tests start with their own
        // commands.
        repaints = 0;
    }
    void caret_to_line(int line, std::size_t column = 2) {
        shown.set_selection({shown.line_start(static_cast<std::size_t>(line - 1)) + column, 0});
    }
    int caret_line() { return static_cast<int>(shown.line_from_position(shown.selection().start)) + 1; }
    bool at_line_start() { return shown.selection().start == shown.line_start(shown.line_from_position(shown.selection().start)); }
    // Lists the visible items by number, whatever their captions say.
    std::vector<std::string> go_to_items() {
        std::vector<std::string> shown_items;
        menu_bar_model& bar = bars.SmartMenuXP1;
        for (int k = 1; k <= bookmark_menu_items; ++k)
            if (bar.at(bar.position_of(bookmark_item_key(k))).visible) shown_items.push_back("#" + std::to_string(k));
        return shown_items;
    }
    // What the gutter shows on each line of the whole document: "n" a number, "*n" the caret's
    // line, "[k]" a bookmark tile with its place in the list.
    std::vector<std::string> gutter() {
        gutter_view view;
        view.line_count = shown.line_count();
        view.caret_line = shown.line_from_position(shown.selection().start);
        // Just high enough for every line, so no row is cut off and the result can be compared
        // with the whole document.
        view.height = static_cast<int>(view.line_count) * view.line_height;
        std::vector<std::string> shown_rows;
        for (const gutter_row& row : gutter_rows(view, &current().bookmarks))
            shown_rows.push_back(row.mark == gutter_mark::bookmark ? "[" + std::to_string(row.bookmark) + "]"
                                 : row.mark == gutter_mark::caret  ? "*" + std::to_string(row.number)
                                                                   : std::to_string(row.number));
        return shown_rows;
    }
    void add_on(std::initializer_list<int> lines) {
        for (int line : lines) {
            caret_to_line(line);
            run("mnuaddbook_click");
        }
    }
};

TEST_F(bookmark_commands_test, lines_added_in_any_order_keep_that_order_in_the_menu_and_the_gutter) {
    open_lines(12);
    add_on({9, 3, 5});
    EXPECT_EQ(current().bookmarks, (bookmark_list{9, 3, 5}));
    EXPECT_EQ(go_to_items(), (std::vector<std::string>{"#1", "#2", "#3"}));
    EXPECT_EQ(gutter(), (std::vector<std::string>{"1", "2", "[2]", "4", "[3]", "6", "7", "8", "[1]", "10", "11", "12"}))
        << "a tile carries the bookmark's place in the list, and wins over the caret's mark on line 5";
    EXPECT_EQ(repaints, 3);

    caret_to_line(1);
    run("mnubookn1_click");
    EXPECT_EQ(caret_line(), 9);
    EXPECT_TRUE(at_line_start());
    EXPECT_FALSE(current().modified_without_save) << "bookmarks are no change of the text";
}

TEST_F(bookmark_commands_test, the_first_line_is_never_bookmarked_and_a_line_only_once) {
    open_lines(3);
    caret_to_line(1);
    run("mnuaddbook_click");
    EXPECT_TRUE(current().bookmarks.empty());
    EXPECT_EQ(repaints, 1) << "the gutter is still repainted";
    add_on({2, 2});
    EXPECT_EQ(current().bookmarks, (bookmark_list{2}));
}

TEST_F(bookmark_commands_test, next_and_previous_stop_at_the_last_bookmark_on_their_side) {
    open_lines(12);
    add_on({9, 3, 5});
    const struct {
        int from;
        const char* command;
        int to;
        bool repainted;
    } rows[] = {
        {4, "mnunextbook_click", 5, true},  {9, "mnunextbook_click", 9, false},
        {4, "mnuprevbook_click", 3, true},  {3, "mnuprevbook_click", 3, false},
        {12, "mnunextbook_click", 12, false}, {1, "mnunextbook_click", 3, true},
    };
    for (const auto& row : rows) {
        caret_to_line(row.from);
        // The offset is compared as well as the line, because a jump to the start of the same line
        // would leave the line number unchanged.
        const std::size_t before = shown.selection().start;
        repaints = 0;
        run(row.command);
        EXPECT_EQ(caret_line(), row.to) << row.from << " " << row.command;
        EXPECT_EQ(repaints, row.repainted ? 1 : 0) << row.from << " " << row.command;
        if (!row.repainted) {
            EXPECT_EQ(shown.selection().start, before) << "the caret stays where it was";
        }
    }
}

TEST_F(bookmark_commands_test, removing_a_bookmark_moves_the_later_ones_up) {
    open_lines(12);
    add_on({9, 3, 5});
    caret_to_line(3);
    run("mnurembook_click");
    EXPECT_EQ(current().bookmarks, (bookmark_list{9, 5}));
    EXPECT_EQ(gutter(), (std::vector<std::string>{"1", "2", "*3", "4", "[2]", "6", "7", "8", "[1]", "10", "11", "12"}));
    EXPECT_EQ(go_to_items(), (std::vector<std::string>{"#1", "#2"}));

    caret_to_line(4);
    repaints = 0;
    run("mnurembook_click");
    EXPECT_EQ(current().bookmarks, (bookmark_list{9, 5}));
    EXPECT_EQ(repaints, 1);

    run("mnuremallbook_click");
    EXPECT_TRUE(current().bookmarks.empty());
    EXPECT_TRUE(go_to_items().empty());
}

TEST_F(bookmark_commands_test, more_reaches_every_bookmark_and_says_when_there_is_none) {
    open_lines(14);
    add_on({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
    EXPECT_EQ(go_to_items().size(), 10u);

    const struct {
        std::optional<std::string> answer;
        int line;           // where the caret is afterwards (it starts on line 1)
        bool told_missing;  // "Bookmark #12 does not exist !"
    } rows[] = {
        {"11", 13, false}, {" 10.6 ", 13, false}, {"1.5", 3, false}, {"0.5", 1, false},
        {"12", 1, true},   {"0", 1, false},       {"-3", 1, false},  {"abc", 1, false},
        {"", 1, false},    {std::nullopt, 1, false}, {"99999999999", 1, false},
    };
    for (const auto& row : rows) {
        caret_to_line(1, 0);
        ui.answer_input(row.answer);
        // Queued only for the row that expects the warning, behind the answer to the input prompt
        // that comes first.
        if (row.told_missing) ui.answer_message(message_answer::ok);
        const std::size_t asked = ui.asked().size();
        run("mnubookgomore_click");
        const std::string what = row.answer.value_or("(Cancel)");
        EXPECT_EQ(caret_line(), row.line) << what;
        ASSERT_EQ(ui.asked().size(), asked + (row.told_missing ? 2 : 1)) << what;
        EXPECT_EQ(ui.asked()[asked].text, "Please enter the number of the Bookmark");
        if (row.told_missing) {
            EXPECT_EQ(ui.asked().back().text, "Bookmark #12 does not exist !");
            EXPECT_EQ(ui.asked().back().icon, message_icon::warning);
        }
    }
}

TEST_F(bookmark_commands_test, an_item_past_the_list_leaves_the_caret_and_repaints) {
    open_lines(12);
    add_on({9});
    caret_to_line(4);
    const std::size_t before = shown.selection().start;
    repaints = 0;
    // Item 2 is hidden with a single bookmark, but its command can still be run by name and must
    // cope with a place that is not filled.
    run("mnubookn2_click");
    EXPECT_EQ(shown.selection().start, before);
    EXPECT_EQ(repaints, 1);
}

TEST_F(bookmark_commands_test, a_bookmark_past_the_end_of_the_text_stays_and_leaves_the_caret) {
    open_lines(12);
    add_on({11});
    select("\r\nline 11\r\nline 12");
    shown.replace_selection("");
    caret_to_line(3);
    const std::size_t before = shown.selection().start;
    run("mnunextbook_click");
    EXPECT_EQ(current().bookmarks, (bookmark_list{11}));
    EXPECT_EQ(shown.selection().start, before);
}

TEST_F(bookmark_commands_test, each_document_shows_its_own_bookmarks_in_the_menu) {
    open_lines(12);
    add_on({9, 3, 5});
    open_lines(6);
    EXPECT_TRUE(go_to_items().empty()) << "a new document has none";
    add_on({4});
    EXPECT_EQ(go_to_items(), (std::vector<std::string>{"#1"}));

    // Tab 2 holds the document opened first in this test and tab 3 the second; switching has to
    // rebuild the menu from the list of the document shown.
    documents->ebtab_TabClick(2);
    EXPECT_EQ(go_to_items(), (std::vector<std::string>{"#1", "#2", "#3"}));
    caret_to_line(1);
    run("mnubookn3_click");
    EXPECT_EQ(caret_line(), 5);

    documents->ebtab_TabClick(3);
    EXPECT_EQ(go_to_items(), (std::vector<std::string>{"#1"}));
    EXPECT_EQ(current().bookmarks, (bookmark_list{4}));
}

TEST_F(bookmark_commands_test, editing_the_text_does_not_move_a_bookmark) {
    open_lines(12);
    add_on({5});
    shown.set_selection({0, 0});
    shown.replace_selection("new\r\n");
    caret_to_line(1);
    run("mnunextbook_click");
    EXPECT_EQ(caret_line(), 5);
    EXPECT_EQ(shown.text().substr(shown.selection().start, 6), "line 4");
}

}  // namespace
}  // namespace dravik

/*
 * Checks the plain functions on a list of bookmarked lines, and the menu built from it, without
 * running any command. The list keeps the order of adding, which gives each bookmark its place
 * from one upwards, whereas the search for the next or previous one compares line numbers. The
 * menu is refreshed from a document's list and shows one item per place, as far as its items go.
 */
#include "editor/bookmarks.h"

#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(bookmarks, keep_the_order_of_adding_each_line_once_and_never_the_first_line) {
    bookmark_list list;
    EXPECT_FALSE(add_bookmark(list, 1));
    EXPECT_TRUE(add_bookmark(list, 9));
    EXPECT_TRUE(add_bookmark(list, 3));
    EXPECT_TRUE(add_bookmark(list, 5));
    // True does not mean that the list grew: a line already there also gives true, and only the
    // first line is refused.
    EXPECT_TRUE(add_bookmark(list, 3)) << "already there: the list is kept, the menu still rebuilt";
    EXPECT_EQ(list, (bookmark_list{9, 3, 5}));

    EXPECT_FALSE(remove_bookmark(list, 4));
    EXPECT_TRUE(remove_bookmark(list, 3));
    EXPECT_EQ(list, (bookmark_list{9, 5}));
}

TEST(bookmarks, next_and_previous_take_the_nearest_line_on_their_side_without_wrapping) {
    const bookmark_list list{9, 3, 5};
    const struct {
        std::int32_t line;
        std::optional<std::int32_t> next, previous;
    } rows[] = {
        {4, 5, 3}, {9, std::nullopt, 5}, {3, 5, std::nullopt}, {1, 3, std::nullopt}, {12, std::nullopt, 9},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(next_bookmark(list, row.line), row.next) << row.line;
        EXPECT_EQ(previous_bookmark(list, row.line), row.previous) << row.line;
    }
}

TEST(bookmarks, positions_count_from_one_in_the_order_of_adding) {
    const bookmark_list list{9, 3, 5};
    EXPECT_EQ(bookmark_position(list, 9), 1);
    EXPECT_EQ(bookmark_position(list, 3), 2);
    EXPECT_EQ(bookmark_position(list, 5), 3);
    EXPECT_EQ(bookmark_position(list, 4), std::nullopt);
    EXPECT_EQ(bookmark_at(list, 1), 9);
    EXPECT_EQ(bookmark_at(list, 3), 5);
    // Places 0 and 4 lie just outside the three filled ones and give no line instead of reading
    // beyond the list.
    EXPECT_EQ(bookmark_at(list, 0), std::nullopt);
    EXPECT_EQ(bookmark_at(list, 4), std::nullopt);
    EXPECT_EQ(missing_bookmark_message(12), "Bookmark #12 does not exist !");
}

TEST(bookmarks, the_menu_shows_one_item_per_bookmark_up_to_ten) {
    testing::temp_folder folder;
    menu_bars bars;
    build_menus(bars, folder.path());
    menu_bar_model& bar = bars.SmartMenuXP1;
    const auto shown_items = [&bar] {
        std::vector<std::string> shown;
        for (int k = 1; k <= bookmark_menu_items; ++k)
            if (bar.at(bar.position_of(bookmark_item_key(k))).visible) shown.push_back(bar.at(bar.position_of(bookmark_item_key(k))).caption);
        return shown;
    };
    clscodewindow document;
    document.bookmarks = {9, 3, 5};
    fix_bookmarks_menu(bar, &document);
    EXPECT_EQ(shown_items(), (std::vector<std::string>{"#1", "#2", "#3"}));

    // Eleven bookmarks for ten items: the last is left out and the menu ends at "#10".
    document.bookmarks = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    fix_bookmarks_menu(bar, &document);
    EXPECT_EQ(shown_items().size(), 10u);
    EXPECT_EQ(shown_items().back(), "#10");

    // Shrinking the list has to hide the items shown by the refresh before, not just show the
    // first.
    document.bookmarks = {9};
    fix_bookmarks_menu(bar, &document);
    EXPECT_EQ(shown_items(), (std::vector<std::string>{"#1"}));
    // With no document every item is hidden.
    fix_bookmarks_menu(bar, nullptr);
    EXPECT_TRUE(shown_items().empty());
}

}  // namespace
}  // namespace dravik

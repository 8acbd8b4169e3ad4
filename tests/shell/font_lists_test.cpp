/*
 * Tests the twelve font-list items of the second menu bar, which are filled from stored settings.
 * The tests store some font lists and usually a count, load them, and look at the captions, with
 * hidden items standing as dashes. The count alone decides how many items appear, whether or not
 * their lists exist.
 */
#include "shell/font_lists.h"

#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct font_list_items : ::testing::Test {
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    menu_bars bars;
    void SetUp() override { build_menus(bars, folder.path()); }

    // The twelve items as captions, hidden ones as "-".
    std::vector<std::string> shown() {
        std::vector<std::string> items;
        for (int n = 1; n <= 12; ++n) {
            const menu_item& item = bars.SmartMenuXP2.at(bars.SmartMenuXP2.position_of("mnufontlist_font" + std::to_string(n)));
            items.push_back(item.visible ? item.caption : "-");
        }
        return items;
    }
    void store(const std::string& key, const std::string& value) { settings.set("Startup", key, value); }
};

TEST_F(font_list_items, no_count_hides_all_twelve) {
    // A list without a count is not shown: a missing count works like zero.
    store("Font1", "Arial,Helvetica");
    load_font_list(settings, bars.SmartMenuXP2);
    EXPECT_EQ(shown(), std::vector<std::string>(12, "-"));
}

TEST_F(font_list_items, items_up_to_the_count_show_their_lists_even_when_a_list_is_missing) {
    store("Fontcount", "3");
    store("Font1", "Arial,Helvetica");
    store("Font3", "Courier New");
    store("Font4", "Verdana");
    load_font_list(settings, bars.SmartMenuXP2);
    std::vector<std::string> expected(12, "-");
    expected[0] = "Arial,Helvetica";
    // Font2 lies within the count of 3 but was never stored, so its item is visible with an empty
    // caption. Font4 is stored but lies beyond the count, so it stays hidden.
    expected[1] = "";
    expected[2] = "Courier New";
    EXPECT_EQ(shown(), expected);

    store("Fontcount", "1");
    load_font_list(settings, bars.SmartMenuXP2);
    // Lowering the count from 3 to 1 hides the items that the first load had shown.
    expected[1] = expected[2] = "-";
    EXPECT_EQ(shown(), expected);
}

TEST_F(font_list_items, a_count_above_twelve_shows_the_twelve_items) {
    store("Fontcount", "15");
    for (int n = 1; n <= 15; ++n) store("Font" + std::to_string(n), "F" + std::to_string(n));
    load_font_list(settings, bars.SmartMenuXP2);
    // The last item shows list 12; lists 13 to 15 have no item and are passed over without an
    // error.
    EXPECT_EQ(shown().back(), "F12");
}

TEST_F(font_list_items, a_count_that_is_no_whole_number_is_an_error_that_changes_nothing) {
    store("Fontcount", "2");
    store("Font1", "A");
    store("Font2", "B");
    load_font_list(settings, bars.SmartMenuXP2);
    store("Fontcount", "two");
    // The count is rejected before any item is touched, so the second item still shows "B" from
    // the load before.
    EXPECT_THROW(load_font_list(settings, bars.SmartMenuXP2), font_list_error);
    EXPECT_EQ(shown()[1], "B");
}

}  // namespace
}  // namespace dravik

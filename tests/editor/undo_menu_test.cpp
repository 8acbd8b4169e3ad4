#include "editor/undo_menu.h"

#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct undo_menu_items : ::testing::Test {
    testing::temp_folder folder;
    menu_bars bars;
    menu_bar_model& first = bars.SmartMenuXP1;
    clscodewindow document;
    void SetUp() override { build_menus(bars, folder.path()); }

    void steps(int from, int to) {
        for (int n = from; n <= to; ++n) document.UNDOSTACK.push_back({"x", "", 0, "Step " + std::to_string(n)});
    }
    // An item's caption, or "-" while it is hidden.
    std::string shown(const std::string& key) {
        const menu_item& item = first.at(first.position_of(key));
        return item.visible ? item.caption : "-";
    }
    std::vector<std::string> undo_items() {
        std::vector<std::string> items;
        for (int k = 1; k <= 8; ++k) items.push_back(shown("mnuundo" + std::to_string(k)));
        return items;
    }
};

TEST_F(undo_menu_items, list_the_newest_eight_steps_newest_first) {
    steps(1, 10);
    refresh_undo_menu(first, &document);
    EXPECT_EQ(undo_items(), (std::vector<std::string>{"Before Step 10", "Before Step 9", "Before Step 8",
                                                      "Before Step 7", "Before Step 6", "Before Step 5",
                                                      "Before Step 4", "Before Step 3"}));
    EXPECT_EQ(shown("mnuredo"), "-");
    EXPECT_TRUE(first.at(first.position_of("8mnuundo")).enabled);
}

TEST_F(undo_menu_items, name_typed_control_characters_by_their_keys) {
    const std::pair<std::string, std::string> cases[] = {
        {"Keypress \r\n", "Keypress Enter"},   {"Keypress \r", "Keypress Enter"},
        {"Keypress \n", "Keypress Enter"},      {"Keypress \t", "Keypress Tab"},
        {"Keypress \x7F", "Keypress Delete"},   {"Keypress \x01", "Keypress Ctrl+A"},
        {"Keypress caf\xC3\xA9", "Keypress caf\xC3\xA9"},
    };
    for (const auto& [raw, caption] : cases) {
        document.UNDOSTACK = {{"\r\n", "", 0, raw}};
        document.REDOSTACK = {{"", "", 0, raw}};
        refresh_undo_menu(first, &document);
        EXPECT_EQ(shown("mnuundo1"), "Before " + caption);
        EXPECT_EQ(shown("mnuredo"), "Redo " + caption);
        EXPECT_EQ(document.UNDOSTACK.front().comcaption, raw) << "the record keeps its bytes";
    }
}

TEST_F(undo_menu_items, an_empty_stack_disables_the_submenu) {
    refresh_undo_menu(first, &document);
    EXPECT_EQ(undo_items(), std::vector<std::string>(8, "-"));
    EXPECT_FALSE(first.at(first.position_of("8mnuundo")).enabled);
}

TEST_F(undo_menu_items, hide_the_entries_past_the_stack_and_name_the_newest_undone_step) {
    steps(1, 10);
    refresh_undo_menu(first, &document);
    document.UNDOSTACK.resize(2);
    document.REDOSTACK.push_back({"", "", 0, "Insert Table"});
    document.REDOSTACK.push_back({"", "", 0, "Keypress a"});
    refresh_undo_menu(first, &document);
    EXPECT_EQ(undo_items(), (std::vector<std::string>{"Before Step 2", "Before Step 1", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(shown("mnuredo"), "Redo Keypress a");

    document.REDOSTACK.clear();
    refresh_undo_menu(first, &document);
    EXPECT_EQ(shown("mnuredo"), "-");
}

TEST_F(undo_menu_items, stay_as_they_are_with_no_document_shown) {
    steps(1, 1);
    refresh_undo_menu(first, &document);
    refresh_undo_menu(first, nullptr);
    EXPECT_EQ(undo_items()[0], "Before Step 1");
}

}  // namespace
}  // namespace dravik

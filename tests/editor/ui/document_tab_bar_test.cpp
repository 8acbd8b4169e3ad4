/*
 * Checks a tab bar that counts tabs from 1 and reports a switch only when the user picks another
 * tab. Each test starts with three tabs, the first one selected. The handler appends each reported
 * tab to a list, so a test can tell clicks from changes made by the program.
 */
#include "editor/ui/document_tab_bar.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

namespace dravik {
namespace {

struct tab_bar_test : ::testing::Test {
    document_tab_bar tabs;
    std::vector<int> switches;

    tab_bar_test() {
        tabs.set_switch_handler([this](int tab) { switches.push_back(tab); });
        tabs.resize(600, 30);
        for (const char* caption : {"Untitiled-1.html", "Untitiled-2.html", "Untitiled-3.html"}) tabs.add(caption);
        tabs.show();
    }
    void click(int tab) { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab - 1).center()); }
};

TEST_F(tab_bar_test, only_the_users_pick_asks_for_a_switch) {
    EXPECT_EQ(tabs.selected(), 1) << "the first tab added is current";
    tabs.select(3);
    tabs.remove(3);
    tabs.add("Untitiled-4.html");
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(tabs.selected(), 2);

    click(1);
    click(1);  // the tab already current
    click(3);
    EXPECT_EQ(switches, (std::vector<int>{1, 3}));
    EXPECT_EQ(tabs.selected(), 3);
}

TEST_F(tab_bar_test, removing_a_tab_moves_the_later_ones_down) {
    tabs.remove(2);
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.caption(1), "Untitiled-1.html");
    EXPECT_EQ(tabs.caption(2), "Untitiled-3.html");
}

TEST_F(tab_bar_test, an_ampersand_in_a_file_name_is_shown_as_itself) {
    tabs.add("/site/Q&A.html");
    EXPECT_EQ(tabs.caption(4), "/site/Q&A.html");
    // Qt reads a lone & as a shortcut mark, so the bar's text holds it doubled; index 3 here is
    // tab 4.
    EXPECT_EQ(tabs.tabText(3), QStringLiteral("/site/Q&&A.html"));
}

}  // namespace
}  // namespace dravik

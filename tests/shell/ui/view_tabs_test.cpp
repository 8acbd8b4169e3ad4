/*
 * Checks that a click on each of the three view tabs dispatches the matching view switch, and that
 * selecting a tab from code dispatches nothing.
 */
#include "shell/ui/view_tabs.h"

#include <gtest/gtest.h>

#include <QTest>

namespace dravik {
namespace {

TEST(view_tabs, each_tab_runs_its_view_switch) {
    QWidget surface;
    view_tabs tabs(&surface);
    std::vector<std::string> called;
    tabs.set_dispatch([&](const std::string& name, const std::string&) { called.push_back(name); });
    surface.show();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "Code");
    EXPECT_EQ(tabs.tabText(1), "Preview");
    EXPECT_EQ(tabs.tabText(2), "Both");

    const struct {
        int tab;
        const char* command;
    } cases[] = {{1, "switch_to_preview_view"}, {2, "switch_to_split_view"}, {0, "switch_to_code_view"},
                 {2, "switch_to_split_view"}};
    // Each case clicks a different tab from the case before it, so every click is a real change of
    // tab.
    for (const auto& c : cases) {
        called.clear();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(c.tab).center());
        EXPECT_EQ(called, std::vector<std::string>{c.command}) << c.tab;
    }

    // A switch that selects its own tab runs nothing again.
    called.clear();
    // The last click left tab 2 current, so this does change the tab and still has to stay silent.
    tabs.select(1);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_TRUE(called.empty());
}

}  // namespace
}  // namespace dravik

// The Box page as the user works it: its start, which controls ask for a preview, and what it
// reads into the rule.
#include "styles/ui/css_box_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

TEST(css_box_page, starts_empty_with_no_entry_chosen) {
    css_box_page page(nullptr);
    page.fill_lists();
    for (const char* name : {"cmbboxmtop", "cmbboxmtm", "cmbboxprm"}) {
        auto& box = child<QComboBox>(page, name);
        EXPECT_EQ(box.currentIndex(), -1) << name;
        EXPECT_EQ(box.currentText(), "") << name;
    }
    EXPECT_EQ(child<QComboBox>(page, "cmbboxmtop").count(), 3);
    EXPECT_EQ(child<QComboBox>(page, "cmbboxptm").count(), 10);
    EXPECT_EQ(page.add_css("p {\r"), "p {\r");
}

TEST(css_box_page, asks_for_a_preview_only_on_the_events_it_lists) {
    css_box_page page(nullptr);
    QSignalSpy asked(&page, &css_category_page::preview_requested);
    page.fill_lists();
    EXPECT_EQ(asked.count(), 0);

    auto& margin = child<QComboBox>(page, "cmbboxmtop");
    margin.setEditText("1");
    EXPECT_EQ(asked.count(), 1);
    testing::choose_entry(child<QComboBox>(page, "cmbboxmtm"), "pixels");
    EXPECT_EQ(asked.count(), 2);
    child<QLineEdit>(page, "txtboxptop").setText("4");
    EXPECT_EQ(asked.count(), 3);
    // Typing a unit by hand, or choosing a padding unit, waits for the next refresh.
    child<QComboBox>(page, "cmbboxmtm").setEditText("points");
    testing::choose_entry(child<QComboBox>(page, "cmbboxptm"), "points");
    EXPECT_EQ(asked.count(), 3);
    EXPECT_EQ(page.add_css(""), "margin-top:1pt;\rpadding-top:4pt;\r");
}

}  // namespace
}  // namespace dravik

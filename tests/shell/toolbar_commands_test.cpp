/*
 * Checks the lookup that turns a button's tooltip into a command name, and the fixed table of
 * buttons that supplies those tooltips. One test feeds the lookup hand-picked texts. The next
 * sends the tooltip of every button in the table through it, so a reworded tooltip that no longer
 * matches a command is caught. The other two check the table itself: its numbering, its pages and
 * the spacing along each page.
 */
#include "shell/toolbar_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/toolbar_buttons.h"

namespace dravik {
namespace {

TEST(toolbar_commands, tooltips_name_their_commands) {
    const struct {
        const char* tooltip;
        const char* command;
    } cases[] = {
        {"Preview Webpage", "preview_in_default_browser"},
        {"Link", "mnulink_click"},
        {"Email Link", "mnuemail_click"},
        {"Table Tag", "mnutabletag_click"},  // reached through the list's last text
        {"Table tag", "mnutabletag_click"},
        {"Picture", "mnu_insert_picture_click"},
        {"Depressible", "mnudepressibleimage_click"},
        {"Line Break", "mnubreak_click"},
        {"H6", "mnuh6_click"},
        {"Strikethrough", "mnustriket_click"},
        {"Option List", "mnuformselect_click"},
        {"List Helper", "mnulistfrm_click"},
        {"Activex", "mnuactivecomponent_click"},
        {"Frame Helper", "mnufrwiz_click"},
        {"Left Frame", "mnufleft_click"},  // button 43
        {"Bottom Frame", "mnufbottom_click"},
        {"Frameset", "mnufframeset_click"},  // the frame page's pictures from 47 on
        {"Frame", "mnufframe_click"},
        {"Floating Frame", "mnuffloating_click"},
        {"Noframes", "mnufnoframes_click"},
        {"Frame Right Nested Top", "mnufrnt_click"},
        {"Left Nested Top", ""},  // a layout's name, no button's
        {"Fieldset", "mnuformfieldset_click"},
        {"Unknown Button", ""},
        {"table", ""},  // letter case counts
        {"Link ", ""},
        {"", ""},
    };
    // An empty string is the answer for no command. The match is exact, so "Link " with its
    // trailing space finds nothing although "Link" does.
    for (const auto& c : cases) EXPECT_EQ(toolbar_command_for(c.tooltip), c.command) << c.tooltip;
}

TEST(toolbar_commands, every_button_reaches_a_command) {
    for (const toolbar_button& b : toolbar_buttons())
        EXPECT_FALSE(toolbar_command_for(b.tooltip).empty()) << b.index << " " << b.tooltip;
}

TEST(toolbar_buttons, the_array_holds_64_buttons_without_52_and_the_preview_button_off_the_pages) {
    std::set<int> indices;
    for (const toolbar_button& b : toolbar_buttons()) {
        // insert().second is false when the index is already in the set, which is how a repeated
        // button is found.
        EXPECT_TRUE(indices.insert(b.index).second) << "twice: " << b.index;
        // Comparing the two conditions checks both directions: the preview button has a negative
        // page, and no other button has one.
        EXPECT_EQ(b.page < 0, b.index == preview_webpage_button) << b.index;
        EXPECT_LT(b.page, toolbar_page_count);
    }
    EXPECT_EQ(indices.size(), 64u);
    EXPECT_EQ(indices.count(52), 0u);
    // The numbering has a gap at 52, so a loop up to the highest index must expect one number
    // without a button.
    EXPECT_EQ(*indices.rbegin(), toolbar_highest_index);
    EXPECT_EQ(toolbar_page_caption(0), "Common");
    EXPECT_EQ(toolbar_page_caption(4), " Frames");
    EXPECT_EQ(toolbar_page_caption(8), "Heading");
}

TEST(toolbar_buttons, buttons_of_a_page_stand_360_twips_apart_without_overlapping) {
    for (int page = 0; page < toolbar_page_count; ++page) {
        // -1 means no button of this page has been met yet. If it is still there after the inner
        // loop, the page is empty and the last check fails.
        int previous = -1;
        for (const toolbar_button& b : toolbar_buttons()) {
            if (b.page != page) continue;
            if (previous >= 0) {
                EXPECT_EQ(b.left - previous, 360) << b.index;
            }
            previous = b.left;
        }
        EXPECT_GE(previous, 0) << "page " << page << " has no button";
    }
}

}  // namespace
}  // namespace dravik

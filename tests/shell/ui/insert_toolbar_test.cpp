/*
 * Drives the insert toolbar with mouse clicks on a shown window and records the names of the
 * commands it dispatches. A click first brings the button's page to the front, then the toolbar
 * looks up the command from the button's current tooltip and hands its name to the function that
 * fills the list. Other tests check the colours and pictures of the buttons, and the two scroll
 * buttons that move the strip inside its box.
 */
#include "shell/ui/insert_toolbar.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <QTest>
#include <QToolButton>

#include "platform/ui/qt_colour.h"

namespace dravik {
namespace {

// The surface is declared before the toolbar that is given a pointer to it, so it is destroyed
// after the toolbar. The icon function returns null icons, so a button has a picture only if a
// test supplies one.
struct toolbar_fixture : ::testing::Test {
    QWidget surface;
    std::vector<std::string> called;
    insert_toolbar toolbar{&surface, [](const std::string&) { return QIcon(); }};

    toolbar_fixture() {
        surface.resize(900, 600);
        toolbar.set_dispatch([this](const std::string& name, const std::string&) { called.push_back(name); });
        surface.show();
    }

    // Clicks the button as the user would: its page shown, the mouse on it.
    void click(int index) {
        QToolButton* b = toolbar.button(index);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with nothing clicked.
        ASSERT_NE(b, nullptr) << index;
        // The preview button lies on no page. For it no page matches and the current page stays.
        for (int page = 0; page < toolbar.strip()->count(); ++page)
            if (toolbar.strip()->widget(page)->isAncestorOf(b)) toolbar.strip()->setCurrentIndex(page);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(toolbar_fixture, a_click_calls_the_command_its_tooltip_names) {
    const struct {
        int index;
        const char* command;
    } cases[] = {
        {64, "mnutabletag_click"},  // "Table Tag"
        {43, "mnufleft_click"},     // "Left Frame"
        {47, "mnufframe_click"},    // each frame picture runs its own Frames command
        {48, "mnuffloating_click"},
        {49, "mnufframeset_click"},
        {50, "mnufnoframes_click"},
        {1, "mnuemail_click"},
        {0, "mnu_insert_picture_click"},
        {26, "mnuh1_click"},
        {51, "preview_in_default_browser"},
    };
    for (const auto& c : cases) {
        // Starting each case with an empty list makes the comparison demand exactly one command
        // per click.
        called.clear();
        click(c.index);
        EXPECT_EQ(called, std::vector<std::string>{c.command}) << c.index;
    }
}

TEST_F(toolbar_fixture, the_tooltip_alone_decides_and_an_unknown_one_does_nothing) {
    // The tooltip is changed after the toolbar was built, so the right command can come only from
    // a lookup made at the time of the click.
    toolbar.button(3)->setToolTip(QStringLiteral("Bold"));
    click(3);
    EXPECT_EQ(called, std::vector<std::string>{"mnubold_click"});
    called.clear();
    toolbar.button(3)->setToolTip(QStringLiteral("Nothing Here"));
    click(3);
    toolbar.button(4)->setToolTip(QStringLiteral("table"));
    click(4);
    EXPECT_TRUE(called.empty());
}

TEST_F(toolbar_fixture, page_buttons_take_the_window_colour_and_the_preview_button_keeps_its_own) {
    toolbar.set_toolbar_icons([](const std::string&) { return QIcon(); },
                              [](const std::string&) { return QIcon(); });
    for (int index = 0; index <= toolbar_highest_index; ++index) {
        QToolButton* b = toolbar.button(index);
        // 52 is the gap in the numbering. button() gives null for it, so the loop must skip it
        // before reading the palette.
        if (index == 52) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        // 16375236 is 0xF9DDC4. With red in the lowest byte that is red C4, green DD, blue F9, the
        // default window background that main_surface_test.cpp expects.
        const colour_value expected = index == preview_webpage_button ? 16773096 : 16375236;
        EXPECT_EQ(to_colour_value(b->palette().color(QPalette::Button)), expected) << index;
    }
}

TEST_F(toolbar_fixture, pictures_come_from_the_list_each_button_names) {
    std::vector<std::string> menu_keys, arrow_keys;
    // A filled pixmap makes the supplied icons non-null, so a button that was given one can be
    // told from a button left alone.
    QPixmap dot(8, 8);
    dot.fill(Qt::red);
    toolbar.set_toolbar_icons(
        [&](const std::string& key) { menu_keys.push_back(key); return QIcon(dot); },
        [&](const std::string& key) { arrow_keys.push_back(key); return QIcon(dot); });
    // Comparing the whole list shows that the second source is asked for one key, once.
    EXPECT_EQ(arrow_keys, std::vector<std::string>{"Webtest"});
    for (const char* key : {"Table_Row", "dl", "FLeft", "Frame", "Floating Frame", "Frameset", "Noframes", "Table Tag"})
        EXPECT_NE(std::find(menu_keys.begin(), menu_keys.end(), key), menu_keys.end()) << key;
    EXPECT_FALSE(toolbar.button(62)->icon().isNull());
    EXPECT_FALSE(toolbar.button(preview_webpage_button)->icon().isNull());
    // Buttons with pictures of their own keep them (none in this fixture).
    for (int own : {3, 1, 34, 4, 5, 14, 25, 10, 13, 26, 31}) EXPECT_TRUE(toolbar.button(own)->icon().isNull()) << own;
    for (int page = 0; page < toolbar_page_count; ++page) EXPECT_FALSE(toolbar.strip()->tabIcon(page).isNull()) << page;
}

TEST_F(toolbar_fixture, the_preview_button_stays_visible_on_every_page) {
    for (int page = 0; page < toolbar_page_count; ++page) {
        toolbar.strip()->setCurrentIndex(page);
        EXPECT_TRUE(toolbar.button(preview_webpage_button)->isVisible()) << page;
        // Its parent is the surface and not a page of the strip, so hiding a page cannot hide it.
        EXPECT_EQ(toolbar.button(preview_webpage_button)->parentWidget(), &surface);
    }
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

TEST_F(toolbar_fixture, the_scroll_buttons_beside_the_box_move_the_strip_and_it_keeps_its_place) {
    QPushButton& next = toolbar.cmdpictnext();
    QPushButton& prev = toolbar.cmdpictprev();
    EXPECT_EQ(next.parentWidget(), &surface);
    EXPECT_TRUE(next.isVisible());
    EXPECT_LT(prev.geometry().right(), next.geometry().left());
    // QRect::right() is the last column inside the rectangle, so a strict comparison is enough to
    // rule out overlap.
    EXPECT_LT(next.geometry().right(), toolbar.geometry().left()) << "beside the box, not over its tabs";
    EXPECT_GE(prev.geometry().left(), 0);

    QTest::mouseClick(&next, Qt::LeftButton);
    EXPECT_EQ(toolbar.strip()->x(), 0) << "a strip as wide as its box stays";
    // A strip of 8865 twips in the box of 6735.
    toolbar.strip()->resize(591, toolbar.strip()->height());
    std::vector<float> lefts;
    std::vector<int> xs;
    for (QPushButton* pressed : {&next, &next, &next, &next, &prev, &prev, &prev}) {
        QTest::mouseClick(pressed, Qt::LeftButton);
        lefts.push_back(toolbar.strip_left());
        xs.push_back(toolbar.strip()->x());
    }
    // Each step is 900 twips, or 60 pixels. The limit is 6735 - 8865 = -2130 twips, or -142
    // pixels. Stepping back from there gives -1230 and -330, and the last step stops at 0 instead
    // of reaching 570.
    EXPECT_EQ(lefts, (std::vector<float>{-900, -1800, -2130, -2130, -1230, -330, 0}));
    EXPECT_EQ(xs, (std::vector<int>{-60, -120, -142, -142, -82, -22, 0}));

    // The loop ended with the strip at 0, so this press puts it at -900 twips, the -60 pixels that
    // place() has to preserve.
    QTest::mouseClick(&next, Qt::LeftButton);
    toolbar.place(toolbar.geometry());
    EXPECT_EQ(toolbar.strip()->x(), -60) << "a relayout keeps the strip where the buttons left it";
}

}  // namespace
}  // namespace dravik

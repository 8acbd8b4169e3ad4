// The shared pages on a real tab control: which fields a dialog gets, the events list choosing
// and keeping scripts as the user clicks and leaves the box, leaving the "Events" page, and the
// two boxes starting as " Default".
#include "builders/ui/common_attribute_pages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>

#include "builders/builder_events.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// A tab control with one page in front, as a dialog would have it. A test calls make with its own
// setup before it uses pages, which is null until then. Widgets are found by their object names,
// so the tests see what the user would see.
struct shared_pages : ::testing::Test {
    QTabWidget tabs;
    common_attribute_pages* pages = nullptr;

    void make(common_pages_setup setup) {
        // This page takes index 0, so the shared pages follow from 1. The tab control becomes the
        // widget's parent and deletes it.
        tabs.addTab(new QWidget, QStringLiteral("General"));
        pages = new common_attribute_pages(tabs, std::move(setup));
    }
    QListWidget& list() { return child<QListWidget>(tabs, "lstevents"); }
    QPlainTextEdit& box() { return child<QPlainTextEdit>(tabs, "txteventaction"); }
    QString explanation() { return child<QLabel>(tabs, "lbleventexpl").text(); }
    // Changing the current row sends the list's signals without a mouse event. Choosing the row
    // that is already current sends none.
    void click(int row) { list().setCurrentRow(row); }
};

TEST_F(shared_pages, come_after_general_with_the_fields_the_dialog_asks_for) {
    make({.access_key_and_tab_index = false, .events = form_events});
    ASSERT_EQ(tabs.count(), 4);
    EXPECT_EQ(tabs.tabText(1), "CSS/Accessibility");
    EXPECT_EQ(tabs.tabText(2), "Events");
    EXPECT_EQ(tabs.tabText(3), "International");
    // findChild gives null for a name that is not there, which lets a test check for a field's
    // absence.
    EXPECT_EQ(tabs.findChild<QLineEdit*>("txtallaccesskey"), nullptr);
    EXPECT_EQ(tabs.findChild<QLineEdit*>("txtalltabindex"), nullptr);
    EXPECT_EQ(testing::line_texts(list()).size(), 12);
    EXPECT_EQ(explanation(), "");
    // These object names must match those set by the pages letter for letter, or the lookup finds
    // nothing.
    child<QLineEdit>(tabs, "txtallid").setText("i");
    child<QLineEdit>(tabs, "txtallclass").setText("c");
    child<QLineEdit>(tabs, "txtalltitile").setText("t");
    child<QLineEdit>(tabs, "txtallstyle").setText("s");
    const common_attribute_values values = pages->values();
    EXPECT_EQ(values.id, "i");
    EXPECT_EQ(values.class_name, "c");
    EXPECT_EQ(values.title, "t");
    EXPECT_EQ(values.style, "s");
    // The leading blank belongs to the entry's text and is passed on in the value.
    EXPECT_EQ(values.language, " Default");
    EXPECT_EQ(values.direction, " Default");
}

TEST_F(shared_pages, start_both_boxes_at_default_whatever_their_lists_hold) {
    // " Default" stands first among the languages but last among the directions, so a box that
    // simply started at its first entry would show "Left to Right".
    make({.access_key_and_tab_index = true,
          .events = control_events,
          .languages = {" Default", "af", "ar"},
          .directions = {"Left to Right", "Right to Left", " Default"}});
    child<QLineEdit>(tabs, "txtallaccesskey").setText("k");
    child<QLineEdit>(tabs, "txtalltabindex").setText("2");
    EXPECT_EQ(pages->values().access_key, "k");
    EXPECT_EQ(pages->values().tab_index, "2");
    auto& direction = child<QComboBox>(tabs, "cmbtextdir");
    EXPECT_EQ(direction.currentText(), " Default");
    testing::choose_entry(direction, "Right to Left");
    EXPECT_EQ(pages->values().direction, "Right to Left");
    // The language is read from the box's text and not from its chosen entry, so a typed value
    // outside the list comes through.
    child<QComboBox>(tabs, "cmblang").setEditText("x-typed");
    EXPECT_EQ(pages->values().language, "x-typed");
}

TEST_F(shared_pages, keep_each_script_for_its_event_as_the_user_moves_between_events) {
    make({.events = control_events});
    click(4);  // onclick
    EXPECT_EQ(explanation(), "The onclick event occurs when the mouse button  is clicked over an element.");
    box().setPlainText("c()");
    // Changing the row stores "c()" under entry 4 and then shows the script of entry 1, which is
    // still empty.
    click(1);  // onblur
    EXPECT_EQ(box().toPlainText(), "");
    box().setPlainText("b()");
    // No change of row follows "b()", so this call is what stores it under entry 1.
    pages->choose_event();  // the box left for OK
    EXPECT_EQ(pages->actions().event_actions[4], "c()");
    EXPECT_EQ(pages->actions().event_actions[1], "b()");
    click(4);
    EXPECT_EQ(box().toPlainText(), "c()");
}

TEST_F(shared_pages, text_typed_before_a_choice_goes_to_the_first_event) {
    make({.events = control_events});
    box().setPlainText("early()");
    pages->choose_event();  // nothing selected: nothing kept
    EXPECT_EQ(pages->actions().event_actions[0], "");
    // No earlier row exists to own the text, so it is stored under entry 0, although row 2 was
    // chosen. The box then shows the empty script of entry 2.
    click(2);
    EXPECT_EQ(pages->actions().event_actions[0], "early()");
    EXPECT_EQ(box().toPlainText(), "");
}

TEST_F(shared_pages, leaving_the_events_page_keeps_the_script_only_where_the_dialog_asks) {
    for (const bool stores : {true, false}) {
        SCOPED_TRACE(stores);
        // The setting is given at construction, so each pass builds its own tab control and pages
        // instead of using the fixture's.
        QTabWidget fresh;
        fresh.addTab(new QWidget, QStringLiteral("General"));
        auto* made = new common_attribute_pages(fresh, {.events = control_events, .leaving_events_stores = stores});
        // The spy must be in place before the first page change to count both, from 0 to 2 and
        // back to 0.
        QSignalSpy changed(made, &common_attribute_pages::page_changed);
        fresh.setCurrentIndex(2);
        child<QListWidget>(fresh, "lstevents").setCurrentRow(3);
        child<QPlainTextEdit>(fresh, "txteventaction").setPlainText("on()");
        // The row stays at 3 and choose_event is not called, so leaving the page is the one step
        // here that can store the script.
        fresh.setCurrentIndex(0);
        EXPECT_EQ(made->actions().event_actions[3], stores ? "on()" : "");
        // Ends the test if nothing was recorded, since last() needs a non-empty list.
        ASSERT_EQ(changed.count(), 2);
        EXPECT_EQ(changed.last().at(0).toInt(), 0);
    }
}

TEST_F(shared_pages, a_page_that_does_not_choose_events_keeps_nothing) {
    make({.choosing_events = false});
    EXPECT_EQ(list().count(), 0);
    box().setPlainText("x()");
    pages->choose_event();
    // Comparing with a fresh set covers all entries, so text stored under entry 0 would be noticed
    // as well.
    EXPECT_EQ(pages->actions(), event_scripts{});
}

}  // namespace
}  // namespace dravik

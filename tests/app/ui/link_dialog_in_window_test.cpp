// Insert > Link, its toolbar button and Insert > Media > Flash in the main window: the real link
// dialog over the shown document, its link coloured alone and undone in one step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "dialogs/ui/linkins.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Adds nothing to its base, which wraps the colouring hook and notes each requested range in
// `coloured` as start and length. The struct gives these tests a suite name of their own.
struct link_dialog_in_window : testing::colour_noting_window_fixture {
};

// What the dialog must do is handed to act_in_modal before the click, because the menu item opens
// a modal dialog that has to be answered while it runs. `acted` is checked afterwards, and without
// that check a dialog that never opened would only show up as a puzzling text mismatch.
TEST_F(link_dialog_in_window, insert_link_colours_the_link_alone_and_one_undo_takes_it_back) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<p>See </p>\r\n";
    editor.set_text(page);
    // "<p>See " is seven characters long, which puts the caret between the space and "</p>".
    editor.set_selection({7, 0});
    // Drops whatever ranges setting the text may have asked for, leaving those of the insertion to
    // be compared below.
    coloured.clear();
    bool acted = false;
    testing::act_in_modal<linkins>([](linkins& d) {
        child<QLineEdit>(d, "txt_url").setText(QStringLiteral("a.html"));
        child<QLineEdit>(d, "txtlinktxt").setText(QStringLiteral("Home"));
        // Return in the text field accepts the dialog here; the next test presses cmdok instead.
        QTest::keyClick(&child<QLineEdit>(d, "txtlinktxt"), Qt::Key_Return);
    }, acted);
    click("mnulink");
    ASSERT_TRUE(acted);
    const std::string link = "<a href=\"a.html\" >Home</a>";
    EXPECT_EQ(std::string(editor.text()), "<p>See " + link + "</p>\r\n");
    // Exactly one range is expected. The link is 26 characters long, so {7, 26} means the hook was
    // called with 7 and 33; colouring the whole page, or the link twice, would fail.
    EXPECT_EQ(coloured, (std::vector<text_range>{{7, link.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Link");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
}

// For each case the selected markup is shown in the dialog as plain text, and the link is then
// written around either the original markup or the edited text. An untouched description keeps
// "<b>x</b>" and "&amp;" as they were, while "<b>world</b>" with " now" added comes out as the
// plain "world now".
TEST_F(link_dialog_in_window, a_link_over_a_selection_shows_its_text_keeps_its_markup_unless_changed_and_undo_gives_it_back) {
    const struct {
        const char* name;
        std::string selected;  // between "<p>" and "</p>"; empty: nothing selected
        QString description;    // what the dialog shows: the selection as a reader sees it
        QString added;          // typed at the end of the description
        std::string content;    // the link's content written
    } cases[] = {
        {"a word", "word", QStringLiteral("word"), {}, "word"},
        {"accents and markup", "caf\xC3\xA9 <b>x</b> &amp;", QString::fromUtf8("caf\xC3\xA9 x &"), {}, "caf\xC3\xA9 <b>x</b> &amp;"},
        {"markup changed", "<b>world</b>", QStringLiteral("world"), QStringLiteral(" now"), "world now"},
        {"nothing selected", "", QString(), {}, ""},
    };
    code_editor& editor = window.documents_area().editor();
    for (const auto& c : cases) {
        const std::string page = "<p>" + c.selected + "</p>";
        editor.set_text(page);
        // The selection starts after the three characters of "<p>" and its length is in bytes: the
        // accented case is 20 bytes but 19 characters, since é takes two. An empty `selected`
        // leaves just a caret at 3.
        editor.set_selection({3, c.selected.size()});
        bool acted = false;
        QString shown;
        bool note_shown = false;
        testing::act_in_modal<linkins>([&](linkins& d) {
            QLineEdit& description = child<QLineEdit>(d, "txtlinktxt");
            // Read before the edit below, since this is the text the dialog itself put in the
            // field.
            shown = description.text();
            // QLineEdit::insert replaces any selected text, even when given an empty string.
            // Moving to the end without selecting makes it append, and leaves the field unchanged
            // for the cases that add nothing.
            description.end(false);
            description.insert(c.added);
            // The note is read after the edit and while the dialog still exists. isHidden asks for
            // the label's own state, whatever its parents' visibility.
            note_shown = !child<QLabel>(d, "txtlinktxt_note").isHidden();
            child<QLineEdit>(d, "txt_url").setText(QStringLiteral("x"));
            child<QPushButton>(d, "cmdok").click();
        }, acted);
        click("mnulink");
        ASSERT_TRUE(acted) << c.name;
        EXPECT_EQ(shown, c.description) << c.name;
        // The note must appear in the "markup changed" case and stay hidden in the three where
        // nothing is added.
        EXPECT_EQ(note_shown, !c.added.isEmpty()) << c.name << ": the window says the formatting goes";
        EXPECT_EQ(std::string(editor.text()), "<p><a href=\"x\" >" + c.content + "</a></p>") << c.name;
        window.commands().run("mnuundo1_click");
        EXPECT_EQ(std::string(editor.text()), page) << c.name;
    }
}

// The text and the newest undo caption are taken first and compared after Cancel, so the test does
// not depend on what the window starts with.
TEST_F(link_dialog_in_window, the_toolbar_button_opens_it_and_cancel_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    const std::string page(editor.text());
    const std::string undo = newest_undo();
    QToolButton* button = nullptr;
    // The button is found by its tooltip rather than by a fixed index. Indexes that give no button
    // are skipped, and the loop stops at the first match.
    for (int b = 0; b <= toolbar_highest_index && !button; ++b) {
        QToolButton* candidate = window.surface().toolbar().button(b);
        if (candidate && candidate->toolTip() == QStringLiteral("Link")) button = candidate;
    }
    ASSERT_NE(button, nullptr);
    bool acted = false;
    testing::act_in_modal<linkins>([](linkins& d) {
        child<QLineEdit>(d, "txt_url").setText(QStringLiteral("a.html"));
        child<QPushButton>(d, "cmdcancel").click();
    }, acted);
    button->click();
    ASSERT_TRUE(acted);
    EXPECT_EQ(std::string(editor.text()), page);
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

// Flash shares the linkins dialog, so the title, the mode and the missing description field are
// checked from inside it, while it is on screen.
TEST_F(link_dialog_in_window, flash_opens_the_same_dialog_in_its_movie_mode) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("");
    bool acted = false;
    testing::act_in_modal<linkins>([](linkins& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Flash"));
        EXPECT_EQ(d.form_mode(), linkins::flash_insert);
        // isVisible is also false for a child of a window that is not shown, so this check means
        // something only while the dialog runs.
        EXPECT_FALSE(child<QLineEdit>(d, "txtlinktxt").isVisible());
        child<QLineEdit>(d, "txt_url").setText(QStringLiteral("movie.swf"));
        child<QPushButton>(d, "cmdok").click();
    }, acted);
    click("mnuflash");
    ASSERT_TRUE(acted);
    const std::string text(editor.text());
    // The start of the markup is enough to tell the movie's object tag from a link.
    EXPECT_TRUE(text.starts_with("<object classid=")) << text;
    EXPECT_EQ(newest_undo(), "Before Insert Flash");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), "");
}

}  // namespace
}  // namespace dravik

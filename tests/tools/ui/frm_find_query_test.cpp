/*
 * Exercises the find dialog through the Edit menu commands, where it is modal, and directly on the
 * loaded window, which works while it is hidden. A search reads the controls, remembers its text
 * as the previous query and then either fills the results window or jumps to a match. Find Next
 * depends on that remembered query, so the order of searches, cancels and closings within a test
 * matters. Expected counts and offsets follow from the two short documents of the fixture, unless
 * a test sets its own text.
 */
#include "tools/ui/frm_find_query.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

#include "find_windows_fixture.h"
#include "support/allocation_refusal.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using testing::find_windows_fixture;

void type_query(frm_find_query& dialog, const QString& text) {
    dialog.findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(text);
}
// click() runs the button's handler before it returns, so a test can check the outcome on the next
// line. The name has to exist in the window, since the found pointer is used unchecked.
void press(QWidget& window, const char* button) { window.findChild<QPushButton*>(button)->click(); }

TEST_F(find_windows_fixture, the_dialog_shows_its_controls_as_designed) {
    // query() and in_query() dereference the window pointer, so the dialog has to be loaded before
    // either is used. Loading is enough, it need not be shown.
    tools->dialog()->load();
    frm_find_query& dialog = query();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::Tool);
    EXPECT_EQ(in_query<QLabel>("lbl_find").text(), "Find:");
    EXPECT_TRUE(in_query<QLabel>("lbl_find").font().bold());
    QStringList frames;
    for (QGroupBox* frame : dialog.findChildren<QGroupBox*>()) {
        frames << frame->title();
        // In Qt a widget passes its font on to its children, so bold frame titles could make the
        // options inside them bold too. The loop over the controls below checks that those stay in
        // normal weight.
        EXPECT_TRUE(frame->font().bold()) << frame->title().toStdString();
    }
    EXPECT_EQ(frames, (QStringList{"Scope", "Options"}));
    struct check {
        const char* name;
        const char* caption;
        bool on;
    };
    for (const check& c : {check{"opt_current", "Current Document", false}, check{"opt_all", "All Open Documents", true},
                           check{"chk_case", "Match Case", false}, check{"chk_whole_words", "Find Whole Word Only", false},
                           check{"chk_regexp", "Use Regular Expression", false},
                           check{"chk_findnext", "Get Transfered to First Match", false}}) {
        auto* control = dialog.findChild<QAbstractButton*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->text(), c.caption);
        EXPECT_EQ(control->isChecked(), c.on) << c.name;
        EXPECT_FALSE(control->font().bold()) << c.name;
    }
    QComboBox& direction = in_query<QComboBox>("cmb_direction");
    EXPECT_TRUE(direction.isEditable());
    EXPECT_EQ(direction.currentText(), "All");
    QStringList items;
    for (int i = 0; i < direction.count(); ++i) items << direction.itemText(i);
    // The order matters as well as the texts, since another test picks Up and All by their index,
    // 1 and 0.
    EXPECT_EQ(items, (QStringList{"All", "Up", "Down"}));
    EXPECT_EQ(in_query<QPushButton>("find_next").text(), "Find");
    EXPECT_EQ(in_query<QPushButton>("cmd_cancel").text(), "Cancel");
}

TEST_F(find_windows_fixture, edit_find_lists_the_matches_of_every_document_and_hides_the_dialog) {
    run_with_dialog("mnufind_click", [](frm_find_query& dialog) {
        dialog.activateWindow();
        // QApplication::focusWidget() gives a widget only while one of the application's windows
        // is active, so the focus can be checked only after this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, dravik::testing::hang_limit_ms));
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QPlainTextEdit*>("txt_findstr"));
        type_query(dialog, "foo");
        press(dialog, "find_next");
    });
    EXPECT_FALSE(query().isVisible());
    // The search text lives on here after the box is emptied, and this is the copy that Find Next
    // repeats.
    EXPECT_EQ(tools->query_window().previous_query(), "foo");
    EXPECT_TRUE(in_query<QPlainTextEdit>("txt_findstr").toPlainText().isEmpty()) << "the box is emptied";
    ASSERT_NE(tools->results_window(), nullptr);
    EXPECT_TRUE(results().isVisible());
    // Three matches in "foo bar\r\nxfoo foo" and one in "FOO", since Match Case is off and xfoo
    // counts without Whole Word.
    EXPECT_EQ(results().model().results().match_count, 4u);
    EXPECT_FALSE(tools->query_window().show_replace());
}

// A listing whose memory cannot be had ends as a cancelled search: the window says so, no results
// window opens and the texts stay; once there is memory again the same search lists every match.
TEST_F(find_windows_fixture, a_listing_whose_memory_cannot_be_had_says_why_and_lists_nothing) {
    // The text is built before any allocation is refused. It has 300,000 lines of three bytes,
    // 900,000 bytes in all, with one match on each line, so the listing is what needs much memory.
    std::string page;
    for (int i = 0; i < 300'000; ++i) page += "x\r\n";
    shown.set_text(page);
    // The two documents have the indexes 1 and 2, so this picks the one that is not shown. Its
    // text is kept to prove that the failed search left it alone too.
    const int other = documents->current_doc_index() == 1 ? 2 : 1;
    const std::string other_text = text_of(other);
    const auto find_x = [](frm_find_query& dialog) {
        type_query(dialog, "x");
        press(dialog, "find_next");
    };
    ui.answer_message(message_answer::ok);
    {
        // The refusal ends with this block, so the checks and the second search below run with
        // memory again. The count of refused allocations proves that the search really met the
        // limit and did not fail for another reason.
        const testing::allocation_refusal no_more_memory(4u << 20);
        run_with_dialog("mnufind_click", find_x);
        EXPECT_GT(testing::allocation_refusal::refused(), 0u);
    }
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "There is not enough memory for this work. Nothing was changed.");
    EXPECT_EQ(tools->results_window(), nullptr);
    EXPECT_EQ(shown.text(), page);
    EXPECT_EQ(text_of(other), other_text);
    run_with_dialog("mnufind_click", find_x);
    ASSERT_NE(tools->results_window(), nullptr);
    // The search ignores case while std::count looks for a small x alone, so the sum holds as long
    // as the other document has no capital X. With "foo bar\r\nxfoo foo" as the other text it
    // comes to 300,001.
    EXPECT_EQ(results().model().results().match_count,
              300'000u + static_cast<std::size_t>(std::count(other_text.begin(), other_text.end(), 'x')));
    EXPECT_EQ(ui.asked().size(), 1u);
}

TEST_F(find_windows_fixture, first_match_over_every_document_jumps_to_the_first_one) {
    // The caret starts inside the second document, so landing at the start of document 1 shows
    // that the jump goes by document order and not by the nearest match.
    shown.set_selection({1, 1});
    run_with_dialog("mnueditreplace_click", [](frm_find_query& dialog) {
        type_query(dialog, "foo");
        dialog.findChild<QCheckBox*>("chk_findnext")->setChecked(true);
        press(dialog, "find_next");
    });
    // The Replace command opens the same dialog as Find and differs in this flag, which stays set
    // after the dialog has closed.
    EXPECT_TRUE(tools->query_window().show_replace());
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(documents->current_doc_index(), 1);
    // A range is a start and a length: the jump puts the caret in front of the match at 0 and
    // selects nothing.
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
    EXPECT_EQ(brought_forward, 1);
    EXPECT_FALSE(query().isVisible());
    EXPECT_EQ(tools->results_window(), nullptr) << "a jump lists nothing";
}

TEST_F(find_windows_fixture, cancel_hides_and_keeps_the_query_and_the_settings) {
    run_with_dialog("mnufind_click", [](frm_find_query& dialog) {
        type_query(dialog, "kept");
        dialog.findChild<QCheckBox*>("chk_case")->setChecked(true);
        press(dialog, "cmd_cancel");
    });
    EXPECT_FALSE(query().isVisible());
    EXPECT_EQ(in_query<QPlainTextEdit>("txt_findstr").toPlainText(), "kept");
    // The previous query changes when a search runs, not when text is typed, so a cancelled "kept"
    // stays in the box but would not be repeated by Find Next.
    EXPECT_EQ(tools->query_window().previous_query(), "");
    run_with_dialog("mnufind_click", [](frm_find_query& dialog) {
        // The second command shows the same loaded window again, so its tick is still there.
        // Hiding keeps the state, while closing by the close box drops it.
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("chk_case")->isChecked());
        press(dialog, "cmd_cancel");
    });
}

TEST_F(find_windows_fixture, up_or_down_keeps_the_search_to_the_shown_document) {
    tools->dialog()->load();
    QComboBox& direction = in_query<QComboBox>("cmb_direction");
    direction.setCurrentIndex(1);
    // Qt sends activated when a user picks an entry and not for setCurrentIndex(), so the signal
    // is sent by hand to reach the dialog's handler.
    emit direction.activated(1);
    EXPECT_TRUE(in_query<QRadioButton>("opt_current").isChecked());

    ui.answer_message(message_answer::ok);
    // The click does switch to All Open Documents for a moment, then the warning comes and the
    // choice is put back to the current document.
    in_query<QRadioButton>("opt_all").click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Only use Current Document in search with Direction Up or Down and not All");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    EXPECT_TRUE(in_query<QRadioButton>("opt_current").isChecked());

    // Once the direction is All again the same click is accepted, and the count of prompts stays
    // at one.
    direction.setCurrentIndex(0);
    in_query<QRadioButton>("opt_all").click();
    EXPECT_TRUE(in_query<QRadioButton>("opt_all").isChecked());
    EXPECT_EQ(ui.asked().size(), 1u);
}

TEST_F(find_windows_fixture, find_next_repeats_the_last_query_down_from_the_caret) {
    documents->ebtab_TabClick(1);
    // The three matches start at 2, 6 and 10, and the checks below expect Find Next to visit them
    // in that order.
    shown.set_text("x foo foo foo");
    shown.set_selection({0, 0});
    // No search has run yet, so there is no previous query. The command must leave the caret alone
    // and show no box.
    commands.run("mnueditfindnext_click");
    EXPECT_EQ(shown.selection().start, 0u) << "before any search Find Next does nothing";
    EXPECT_TRUE(ui.asked().empty());

    run_with_dialog("mnufind_click", [](frm_find_query& dialog) {
        type_query(dialog, "foo");
        dialog.findChild<QRadioButton*>("opt_current")->setChecked(true);
        dialog.findChild<QComboBox*>("cmb_direction")->setCurrentText("Down");
        dialog.findChild<QCheckBox*>("chk_findnext")->setChecked(true);
        press(dialog, "find_next");
    });
    EXPECT_EQ(shown.selection().start, 2u);
    commands.run("mnueditfindnext_click");
    EXPECT_EQ(shown.selection().start, 6u);
    commands.run("mnueditfindnext_click");
    EXPECT_EQ(shown.selection().start, 10u);
    ui.answer_message(message_answer::ok);
    // The caret is at the last match now. The search does not wrap round to 2 but reports that
    // nothing is left, hence the one queued answer.
    commands.run("mnueditfindnext_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "No matches were found !");
    EXPECT_FALSE(query().isVisible());
}

TEST_F(find_windows_fixture, find_next_leaves_the_dialog_set_for_the_shown_document_downwards) {
    // Opening and cancelling loads the dialog and leaves it hidden. The cancelled "zzz" must not
    // become the query that is repeated later.
    run_with_dialog("mnufind_click", [](frm_find_query& dialog) {
        type_query(dialog, "zzz");
        press(dialog, "cmd_cancel");
    });
    in_query<QPlainTextEdit>("txt_findstr").setPlainText("bar");
    // The hidden dialog still has All Open Documents chosen, so this search covers both documents
    // and makes "bar" the previous query.
    press(query(), "find_next");
    ASSERT_EQ(tools->query_window().previous_query(), "bar");
    ui.answer_message(message_answer::ok);  // the shown "FOO" holds no "bar"
    commands.run("mnueditfindnext_click");
    // Find Next works by setting the dialog's own controls, so they show its choices when the
    // dialog is next opened, in place of those the user had made.
    EXPECT_TRUE(in_query<QRadioButton>("opt_current").isChecked());
    EXPECT_EQ(in_query<QComboBox>("cmb_direction").currentText(), "Down");
    EXPECT_TRUE(in_query<QCheckBox>("chk_findnext").isChecked());
}

TEST_F(find_windows_fixture, the_close_box_unloads_the_dialog_and_forgets_the_last_search) {
    tools->dialog()->load();
    in_query<QPlainTextEdit>("txt_findstr").setPlainText("foo");
    in_query<QCheckBox>("chk_regexp").setChecked(true);
    in_query<QRadioButton>("opt_current").setChecked(true);
    // This search sets the previous query, and the line after it sets the replace flag, so both
    // have something to lose when the window is closed.
    press(query(), "find_next");
    tools->dialog()->set_show_replace(true);
    query().show();
    query().close();
    // The window is deleted through a deferred delete event, which has to be delivered by hand
    // here. Without this line window() would still point to the closed dialog.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tools->query_window().window(), nullptr);
    EXPECT_EQ(tools->query_window().previous_query(), "");
    EXPECT_FALSE(tools->query_window().show_replace());
    // With no window left the command loads a new one, which is what the next checks read. The
    // empty previous query stops it before it searches, so All Open Documents stays chosen where a
    // real repeat would switch to the current document.
    commands.run("mnueditfindnext_click");
    EXPECT_FALSE(in_query<QCheckBox>("chk_regexp").isChecked()) << "a new load starts from the first state";
    EXPECT_TRUE(in_query<QRadioButton>("opt_all").isChecked());
}

TEST_F(find_windows_fixture, a_query_over_two_lines_looks_for_the_line_end_too) {
    documents->ebtab_TabClick(1);
    tools->dialog()->load();
    // The box holds a bare "\n" while the document has "\r\n" at that place, so the line end of
    // the query has to be converted or nothing would match.
    type_query(query(), "bar\nxfoo");
    press(query(), "find_next");
    ASSERT_NE(tools->results_window(), nullptr);
    const search_results& listed = results().model().results();
    // A match that runs over two lines counts as one listed line, and its matched text holds the
    // CR and LF of the document.
    ASSERT_EQ(listed.line_count, 1u);
    EXPECT_EQ(listed.documents[0].first_match(listed.documents[0].lines[0]).matched, "bar\r\nxfoo");
}

}  // namespace
}  // namespace dravik

/*
 * Drives the Find and Replace window over two open documents, and a small syntax validation window
 * at the end. Tests fill the boxes, pick a place and options, press a button and then compare
 * text, selection, message boxes and drop-down entries. The window keeps state from one press to
 * the next, such as the found flag, the lists and the walk over the open documents, so the order
 * of presses is part of what is tested. Message boxes take their answers from a queue filled
 * before the press.
 */
#include "tools/ui/frm_find_replace.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <vector>

#include "editor/undo_stacks.h"
#include "tools/find_fixture.h"
#include "tools/ui/syntaxv.h"

namespace dravik {
namespace {

// The window over the two documents of two_documents_fixture (the untitled "foo bar\r\nxfoo foo"
// and "b.html" holding "FOO", shown), with a redraw lock that records what it was asked.
struct find_replace_fixture : testing::two_documents_fixture {
    // A plain QObject is enough here, since the tests only compare its address with what the
    // redraw lock was given.
    QObject code_editor;
    std::vector<QObject*> redraw_calls;  // the window locked, then nullptr for each release
    window_update_lock redraw{[this](QObject* window) { redraw_calls.push_back(window); }};
    // Declared after the redraw lock and the editor object it is built with, so it is destroyed
    // before them.
    std::unique_ptr<frmFindReplace> window;

    void SetUp() override {
        two_documents_fixture::SetUp();
        // The window is shown at once, so a later check that it is not visible means that a button
        // or key has hidden it.
        window = std::make_unique<frmFindReplace>(
            find_replace_services{*documents, ui, dialog_look{QIcon(), 0xE0E0E0}, redraw, &code_editor}, nullptr);
        window->show();
    }

    template <typename control>
    control& in_window(const QString& name) {
        auto* found = window->findChild<control*>(name);
        // A function that returns a reference cannot use ASSERT, so a wrong name is thrown. The
        // test then fails with the control's name in the message, where a null pointer would crash
        // the run.
        if (!found) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    QComboBox& find_box() { return in_window<QComboBox>("cboFindWhat"); }
    QComboBox& replace_box() { return in_window<QComboBox>("cboReplaceWith"); }
    // setEditText() changes the text in the box and adds no list entry, so the entries seen by
    // items() come from the window itself. Leaving out the replacement empties that box.
    void type(const char* find, const char* replacement = "") {
        find_box().setEditText(QString::fromUtf8(find));
        replace_box().setEditText(QString::fromUtf8(replacement));
    }
    void choose_place(int where) { in_window<QRadioButton>(QStringLiteral("chkwhere_%1").arg(where)).click(); }
    // click() toggles a check box, so a second tick() of the same option in one test would switch
    // it off again.
    void tick(int option) { in_window<QCheckBox>(QStringLiteral("chkOption_%1").arg(option)).click(); }
    void press(const char* button) { in_window<QPushButton>(QLatin1String(button)).click(); }
    // The shown document holds `text` with the caret at `caret`.
    void shown_text(const std::string& text, text_range selection) {
        // The text goes in first because the selection is a position within it.
        shown.set_text(text);
        shown.set_selection(selection);
    }
    static QStringList items(const QComboBox& box) {
        QStringList list;
        for (int i = 0; i < box.count(); ++i) list << box.itemText(i);
        return list;
    }
    // The message boxes shown, each as its title and text.
    std::vector<std::pair<std::string, std::string>> boxes() const {
        // Keeps title and text of each prompt in the order shown, so one comparison checks the
        // wording, the number of boxes and that no extra one came up.
        std::vector<std::pair<std::string, std::string>> shown_boxes;
        for (const asked_prompt& asked : ui.asked()) shown_boxes.emplace_back(asked.title, asked.text);
        return shown_boxes;
    }
    using boxes_shown = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(find_replace_fixture, shows_its_controls_as_designed) {
    EXPECT_EQ(window->windowTitle(), "Find and Replace");
    EXPECT_EQ(window->font().family(), "Tahoma");
    EXPECT_GE(window->width(), 432);
    EXPECT_GE(window->height(), 170);
    // Equal minimum and maximum sizes are how Qt keeps a user from resizing a window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed border";
    EXPECT_EQ(in_window<QLabel>("lblFindWhat").text(), "Fi&nd what:");
    EXPECT_EQ(in_window<QLabel>("lblReplace").text(), "Replace wi&th:");
    // The buddy makes the label's Alt key move the focus to the box. Without it the "&" in the
    // caption would have no target.
    EXPECT_EQ(in_window<QLabel>("lblFindWhat").buddy(), &find_box());
    EXPECT_TRUE(find_box().isEditable());
    EXPECT_EQ(in_window<QGroupBox>("Frame1").title(), "Search In");
    const char* buttons[][2] = {{"cmdFindNext", "&Find Next"}, {"cmdCancel", "Cancel"}, {"cmdReplace", "&Replace"},
                                {"cmdReplaceAll", "Replace &All"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(in_window<QPushButton>(name).text(), caption);
        EXPECT_TRUE(in_window<QPushButton>(name).isVisible()) << name;
    }
    EXPECT_TRUE(in_window<QPushButton>("cmdFindNext").isDefault());
    const char* places[] = {"This document", "Open documents", "Site documents"};
    for (int i = 0; i < 3; ++i) {
        auto& place = in_window<QRadioButton>(QStringLiteral("chkwhere_%1").arg(i));
        EXPECT_EQ(place.text(), places[i]);
        // Only the first place is chosen at the start, so tests that never call choose_place()
        // search the shown document.
        EXPECT_EQ(place.isChecked(), i == 0);
    }
    const char* options[] = {"Matc&h Case", "Find &Whole Words Only", "Find in Se&lection Only", "Search Backwards"};
    for (int i = 0; i < 4; ++i) {
        auto& option = in_window<QCheckBox>(QStringLiteral("chkOption_%1").arg(i));
        EXPECT_EQ(option.text(), options[i]);
        EXPECT_FALSE(option.isChecked());
    }
}

TEST_F(find_replace_fixture, replace_all_replaces_every_one_and_puts_the_caret_back) {
    // The caret stands in the middle of the text, yet the "a" at 0 has to be replaced as well, so
    // the run cannot simply start from the caret.
    shown_text("a a a", {3, 0});
    type("a", "bb");
    ui.answer_message(message_answer::ok);
    press("cmdReplaceAll");
    EXPECT_EQ(shown.text(), "bb bb bb");
    EXPECT_EQ(boxes(), (boxes_shown{{"Replace All", "3 replacements were made"}})) << "and no Not Found box";
    EXPECT_EQ(ui.asked().at(0).buttons, message_buttons::ok);
    // The caret goes back to the same offset, not to the same letter: the text grew from 5 to 8
    // characters, and 3 is now the start of the second "bb".
    EXPECT_EQ(shown.selection(), (text_range{3, 0}));
    EXPECT_FALSE(window->isVisible());
    // The replacement moves into the list and its box is emptied, while the find text stays in its
    // box for another run.
    EXPECT_EQ(items(replace_box()), QStringList{"bb"});
    EXPECT_TRUE(replace_box().currentText().isEmpty());
    EXPECT_EQ(find_box().currentText(), "a");
    EXPECT_EQ(redraw_calls, (std::vector<QObject*>{&code_editor, nullptr})) << "redrawing held for the whole run";
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    // One step takes it all back.
    ASSERT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u);
    undo_last_action(*documents->shown_document(), shown);
    EXPECT_EQ(shown.text(), "a a a");
}

TEST_F(find_replace_fixture, whole_words_finds_and_replaces_nothing) {
    shown_text("a a a", {0, 0});
    type("a", "bb");
    tick(1);
    press("cmdFindNext");
    press("cmdReplace");
    EXPECT_FALSE(window->found());
    EXPECT_TRUE(ui.asked().empty()) << "not even Not Found";
    EXPECT_EQ(find_box().count(), 0) << "no list entry";
    // The answer is queued only now because the two presses before show no box. Replace All does
    // report, even with a count of 0.
    ui.answer_message(message_answer::ok);
    press("cmdReplaceAll");
    EXPECT_EQ(shown.text(), "a a a");
    EXPECT_EQ(boxes(), (boxes_shown{{"Replace All", "0 replacements were made"}}));
}

TEST_F(find_replace_fixture, find_next_steps_over_the_selected_find_text_and_replace_takes_the_next_one) {
    // The second "a" is selected and equals the find text, as case is ignored for "A", so the
    // search starts behind it and selects the one at 4.
    shown_text("a a a", {2, 1});
    type("A", "X");
    press("cmdFindNext");
    EXPECT_TRUE(window->found());
    EXPECT_EQ(shown.selection(), (text_range{4, 1}));
    EXPECT_TRUE(window->isVisible()) << "the window stays for the next search";
    // With the first "a" selected, Replace looks onward in the same way and changes the one at 2.
    // The caret then stands at 3, right behind the inserted X, and the next search finds the "a"
    // at 4.
    shown.set_selection({0, 1});
    press("cmdReplace");
    EXPECT_EQ(shown.text(), "a X a") << "the selected one stays";
    EXPECT_EQ(shown.selection(), (text_range{3, 0}));
    EXPECT_EQ(items(replace_box()), QStringList{"X"});
    press("cmdFindNext");
    EXPECT_EQ(shown.selection(), (text_range{4, 1})) << "past what was put in";
}

TEST_F(find_replace_fixture, a_failed_search_says_not_found_and_the_list_keeps_each_text_once_in_a_row) {
    shown_text("abcb", {0, 0});
    type("zz");
    // Two failing searches need two answers, while the repeated "zz" gives a single list entry.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    press("cmdFindNext");
    press("cmdFindNext");
    EXPECT_EQ(boxes(), (boxes_shown{{"Not Found", "zz"}, {"Not Found", "zz"}}));
    EXPECT_EQ(ui.asked().at(0).icon, message_icon::none);
    type("b");
    press("cmdFindNext");
    press("cmdFindNext");
    // The two presses step through the matches in "abcb", first at 1 and then at 3.
    EXPECT_EQ(shown.selection(), (text_range{3, 1}));
    // New text is compared with the entry at the top and added at the end. The second "zz" equals
    // the top and is skipped, but "b" differs from "zz" both times and is added twice.
    EXPECT_EQ(items(find_box()), (QStringList{"zz", "b", "b"})) << "only the first entry is compared";
    EXPECT_EQ(find_box().currentText(), "b");
}

TEST_F(find_replace_fixture, open_documents_shows_a_match_of_another_document_in_its_tab_then_says_not_found) {
    show(1);
    shown.set_selection({0, 0});
    choose_place(1);
    tick(0);
    // With Match Case on, the small "foo" in document 1 does not count, so the first match is in
    // document 2 and the walk has to change tabs.
    type("FOO");
    press("cmdFindNext");
    EXPECT_EQ(documents->current_doc_index(), 2);
    EXPECT_EQ(shown.selection(), (text_range{0, 3}));
    EXPECT_TRUE(window->found());
    // Showing a match in another document hides the window and empties the find box, unlike a
    // match in a search of this document alone. That is why the text is typed again for the next
    // press.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(find_box().currentText().isEmpty());
    EXPECT_EQ(items(find_box()), QStringList{"FOO"});
    ASSERT_TRUE(window->walk().has_value());
    EXPECT_EQ(window->walk()->feind, 0);
    EXPECT_EQ(window->walk()->ceind, 1);

    type("FOO");
    ui.answer_message(message_answer::ok);
    // The match is still selected, so the search goes on behind it, finds nothing more in document
    // 2 and ends when the walk returns to where it began.
    press("cmdFindNext");
    EXPECT_EQ(boxes(), (boxes_shown{{"Not Found", "FOO"}})) << "none left before the walk is back in its first document";
    EXPECT_FALSE(window->found());
    EXPECT_EQ(text_of(1), "foo bar\r\nxfoo foo");
    EXPECT_EQ(text_of(2), "FOO");
}

TEST_F(find_replace_fixture, open_documents_goes_on_from_match_to_match_across_the_documents) {
    show(1);
    // The caret at 2 is already inside the first "foo", so that one is passed over. The others in
    // document 1 start at 10 and 14, counting CR and LF as two characters, and then comes the one
    // at 0 in document 2.
    shown.set_selection({2, 0});
    choose_place(1);
    std::vector<std::pair<int, std::size_t>> found;
    for (int i = 0; i < 3; ++i) {
        // The text is set again for each round, since the window may have emptied the box after
        // the match before.
        type("foo");
        press("cmdFindNext");
        found.emplace_back(documents->current_doc_index(), shown.selection().start);
    }
    EXPECT_EQ(found, (std::vector<std::pair<int, std::size_t>>{{1, 10}, {1, 14}, {2, 0}}))
        << "a walk begun at the caret never goes back before it in its first document";
}

TEST_F(find_replace_fixture, replace_all_over_the_open_documents_replaces_nothing_and_says_so) {
    show(1);
    // The caret is away from 0 so that putting it back at the end can be told apart from a caret
    // merely left at the start.
    shown.set_selection({5, 0});
    choose_place(1);
    type("foo", "x");
    ui.answer_message(message_answer::ok);
    press("cmdReplaceAll");
    EXPECT_EQ(text_of(1), "foo bar\r\nxfoo foo");
    EXPECT_EQ(text_of(2), "FOO");
    EXPECT_EQ(boxes(), (boxes_shown{{"Replace All", "0 replacements were made"}})) << "no Not Found box";
    EXPECT_EQ(documents->current_doc_index(), 1) << "back in the document it began in";
    EXPECT_EQ(shown.selection(), (text_range{5, 0}));
    ASSERT_TRUE(window->walk().has_value());
    // The value equals the number of open documents, which shows that the search was not cut short
    // in the first one.
    EXPECT_EQ(window->walk()->documents_passed, 2) << "the walk went all the way round";
    EXPECT_EQ(redraw_calls, (std::vector<QObject*>{&code_editor, nullptr}));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(find_replace_fixture, site_documents_search_nothing) {
    shown_text("a a", {2, 0});
    choose_place(2);
    type("a", "b");
    press("cmdFindNext");
    EXPECT_FALSE(window->found());
    press("cmdReplaceAll");
    // No answer was queued in this test: a search of the site documents shows neither Not Found
    // nor a count of replacements.
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(shown.text(), "a a");
    EXPECT_EQ(shown.selection(), (text_range{1, 0})) << "Replace All leaves the caret where it began";
    // The lock is taken and released even when there is nothing to search. A missing release would
    // leave the editor without redrawing.
    EXPECT_EQ(redraw_calls, (std::vector<QObject*>{&code_editor, nullptr}));
    // Selection Only takes precedence over the chosen place. The selection covers all of "a a",
    // and its first match is at 0.
    tick(2);
    shown.set_selection({0, 3});
    press("cmdFindNext");
    EXPECT_EQ(shown.selection(), (text_range{0, 1})) << "with Selection Only the shown document is searched";
}

TEST_F(find_replace_fixture, cancel_and_esc_empty_both_boxes_and_hide_keeping_the_rest) {
    shown_text("abc", {0, 0});
    choose_place(1);
    tick(0);
    type("b", "x");
    press("cmdFindNext");
    // The window is shown and filled again, so the checks below see what Cancel itself does and
    // not what the search left behind.
    window->show();
    type("b", "x");
    press("cmdCancel");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(find_box().currentText().isEmpty());
    EXPECT_TRUE(replace_box().currentText().isEmpty());
    // The entry comes from the search. Cancel empties the box without adding the text in it or
    // clearing the list.
    EXPECT_EQ(items(find_box()), QStringList{"b"});
    EXPECT_TRUE(in_window<QRadioButton>("chkwhere_1").isChecked());
    EXPECT_TRUE(in_window<QCheckBox>("chkOption_0").isChecked());
    // The walk outlives Cancel, so hiding the window does not by itself end a search over the open
    // documents.
    EXPECT_TRUE(window->walk().has_value());

    window->show();
    type("b", "x");
    // The key goes to the window itself and must have the same effect as the Cancel button.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(find_box().currentText().isEmpty());
    EXPECT_TRUE(replace_box().currentText().isEmpty());
}

TEST(syntaxv, shows_its_controls_and_close_sets_its_flag_and_unloads_it) {
    // The window deletes itself after Close, so an owning pointer would delete it twice. A
    // QPointer turns null once the object is gone, which the last check relies on.
    QPointer<syntaxv> window = new syntaxv(dialog_look{QIcon(), 0xE0E0E0}, nullptr);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Syntax Validation");
    EXPECT_GE(window->width(), 507);
    EXPECT_GE(window->height(), 365);
    const char* labels[][2] = {{"Label3", "Original Text"}, {"Label2", "Available Options"}, {"Label1", "Suggestion"}};
    for (const auto& [name, caption] : labels) EXPECT_EQ(window->findChild<QLabel*>(name)->text(), caption);
    const char* buttons[][2] = {{"cmdignore", "Ignore"}, {"cmdignoreall", "Ignore All"}, {"cmdchange_0", "Change"},
                                {"cmdchange_1", "Change"}, {"cmdclose", "Close"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption);
    }
    EXPECT_FALSE(window->ignore_flag());
    EXPECT_FALSE(window->closed_flag());
    window->findChild<QPushButton*>("cmdignoreall")->click();
    window->findChild<QPushButton*>("cmdchange_0")->click();
    EXPECT_TRUE(window->isVisible()) << "Ignore All and Change do nothing";
    // A click on Ignore leaves its flag unset, so code that reads ignore_flag() cannot learn of
    // the click from it.
    window->findChild<QPushButton*>("cmdignore")->click();
    EXPECT_FALSE(window->ignore_flag());
    window->findChild<QPushButton*>("cmdclose")->click();
    // Close hides the window and only schedules its deletion, so the object and its flag can still
    // be read here, until control gets back to the event loop.
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->closed_flag());
    EXPECT_FALSE(window->isVisible());
    // No event loop runs in this test, so the pending deletion has to be carried out by hand
    // before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "Close unloads the window";
}

}  // namespace
}  // namespace dravik

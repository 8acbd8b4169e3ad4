// The main window worked with the keyboard alone: F6 goes round its parts, Ctrl+Tab goes from
// document to document, Ctrl+Shift+T reaches the tag tree, the menus open with Alt and a letter,
// and a dialog takes Enter as OK while the main window's own keys wait. No mouse event is sent.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include "commands/ui/editing_commands.h"
#include "commands/ui/page_title_box.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"
#include "support/act_in_modal.h"
#include "support/event_wait.h"

#include <fstream>
#include <iterator>

namespace dravik {
namespace {

struct keyboard_only : testing::main_window_fixture {
    // The order matters: Qt reports a focus widget just for an active window, and `key` needs one,
    // so the window is shown and active before the editor takes the focus.
    keyboard_only() {
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));
        editor().setFocus();
    }
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
    std::size_t documents() { return window.documents_area().documents().code_window_col().size(); }
    // A key where the focus is, as the user types it.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        // Asked for at each press, so a key goes wherever the previous one moved the focus. A
        // failed ASSERT here ends this helper, not the test that called it.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k, m);
    }
    // A key where the focus is inside `window` (a dialog the test platform may leave inactive).
    static void key_in(QWidget& window, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        // A window remembers its focus child even while inactive, when QApplication::focusWidget()
        // would not give it; with no such child the key goes to the window itself.
        QWidget* focused = window.focusWidget();
        QTest::keyClick(focused ? focused : &window, k, m);
    }
    // Serves twice: as the page the tree has to show, and as the text expected unchanged after the
    // tree's keys.
    static constexpr const char* tree_page = "<html><body><p>x</p><img src=\"a.gif\"></body></html>";
    // Reached by `how`, the tag tree has the focus and shows the page; Down moves in it and the
    // page is left as it was.
    void expect_tag_tree_shows_the_page_and_moves(const char* how) {
        QTreeView& tree = window.side_panel_tabs().tag_tree();
        ASSERT_EQ(QApplication::focusWidget(), &tree) << how << " reaches the tag tree";
        ASSERT_NE(tree.model(), nullptr);
        ASSERT_GT(tree.model()->rowCount(), 0) << "reached by " << how << ", the tree shows the page";
        // Home gives Down a known start with a row below it, so a changed current index proves the
        // move.
        key(Qt::Key_Home);
        const QModelIndex first = tree.currentIndex();
        key(Qt::Key_Down);
        EXPECT_NE(tree.currentIndex(), first) << "Down moves in the tree";
        // Had the keys gone to the editor instead, the page could differ from what was set.
        EXPECT_EQ(text(), tree_page);
    }
    // File > New by its key, the first kind of page taken with Enter.
    void new_page_by_keys() {
        bool acted = false;
        // Must stand ready before Ctrl+N, which does not return until the chooser has closed;
        // Return there accepts the choice already made.
        testing::act_in_modal<QDialog>([](QDialog& chooser) { key_in(chooser, Qt::Key_Return); }, acted);
        key(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(acted);
        // The test platform leaves no window active once the dialog has gone.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));
        editor().setFocus();
    }
};

TEST_F(keyboard_only, f6_goes_round_the_parts_of_the_window_and_shift_f6_back) {
    QWidget* title = &window.editing().title_box().txt_pagetitle();
    QWidget* tree = &window.side_panel_tabs().tag_tree();
    QWidget* doc_tabs = &window.documents_area().tabs();
    // Climbs from the focus widget through its parents, because the focus may sit on a child of
    // the part asked about.
    const auto holds = [](QWidget* part) {
        for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
            if (at == part) return true;
        return false;
    };
    ASSERT_TRUE(holds(&editor()));
    std::vector<QWidget*> visited;
    // Six presses bound the loop if F6 gets stuck; normally it stops once the editor has the focus
    // again, so the editor is the last entry in `visited`.
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_F6);
        visited.push_back(QApplication::focusWidget());
        if (holds(&editor())) break;
    }
    ASSERT_FALSE(visited.empty());
    EXPECT_TRUE(holds(&editor())) << "F6 comes back round to the editor";
    // Duplicates fall together in the set, so equal sizes at the end of the test mean that no stop
    // came twice in the round.
    const QSet<QWidget*> seen(visited.begin(), visited.end());
    // The stops noted are the widgets that had the focus, perhaps inside a part, so each is
    // followed up its parents as in `holds`.
    for (QWidget* part : {title, tree, doc_tabs}) {
        bool reached = false;
        for (QWidget* w : visited)
            for (QWidget* at = w; at; at = at->parentWidget()) reached = reached || at == part;
        EXPECT_TRUE(reached) << part->objectName().toStdString() << " is never reached";
    }
    // The round has just ended in the editor, so one step back must give the stop before it, and
    // F6 from there the editor again.
    key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(holds(doc_tabs)) << "Shift+F6 goes back to the document tabs";
    key(Qt::Key_F6);
    EXPECT_TRUE(holds(&editor()));
    EXPECT_EQ(seen.size(), visited.size()) << "each part once";
    EXPECT_EQ(text().find('\t'), std::string::npos) << "no key reached the editor as text";
}

TEST_F(keyboard_only, ctrl_tab_and_ctrl_page_keys_go_from_document_to_document) {
    editor().set_text("<p>first</p>");
    new_page_by_keys();
    ASSERT_EQ(documents(), 2u);
    editor().setFocus();
    // The new page's text is taken as it comes, so the test does not depend on what the first kind
    // of page contains.
    const std::string second = text();
    document_tab_bar& tabs = window.documents_area().tabs();
    ASSERT_EQ(tabs.currentIndex(), 1);
    // Two documents with the second shown: one step forward from index 1 wraps to 0.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.currentIndex(), 0) << "past the last document comes the first";
    EXPECT_EQ(text(), "<p>first</p>");
    // Qt reports Shift+Tab as Key_Backtab, so the backward step is sent that way; from index 0 it
    // wraps to 1.
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(text(), second);
    // The page keys go the same round: forward from 1 to 0, then back from 0 to 1.
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(text(), "<p>first</p>");
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(text(), second);
    EXPECT_EQ(second.find('\t'), std::string::npos) << "Ctrl+Tab typed nothing";
}

TEST_F(keyboard_only, ctrl_shift_t_shows_the_tag_tree_and_the_arrows_move_in_it) {
    editor().set_text(tree_page);
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    expect_tag_tree_shows_the_page_and_moves("Ctrl+Shift+T");
}

TEST_F(keyboard_only, f6_reaches_the_tag_tree_and_the_arrows_move_in_it) {
    editor().set_text(tree_page);
    QTreeView& tree = window.side_panel_tabs().tag_tree();
    // Stops as soon as the tree has the focus. If six presses do not get there, the helper's first
    // assertion fails.
    for (int i = 0; i < 6 && QApplication::focusWidget() != &tree; ++i) key(Qt::Key_F6);
    expect_tag_tree_shows_the_page_and_moves("F6");
}

TEST_F(keyboard_only, a_link_goes_in_from_the_insert_menu_and_save_as_writes_the_page) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& link) {
        EXPECT_EQ(link.windowTitle(), QStringLiteral("Insert Link"));
        // The address field is reached by its caption's letter, as its name says.
        QLineEdit* url = nullptr;
        // Looked up by its accessible name, the one a screen reader speaks, so the test also holds
        // the field to having it.
        for (QLineEdit* field : link.findChildren<QLineEdit*>())
            if (field->accessibleName() == QLatin1String("Link URL")) url = field;
        ASSERT_NE(url, nullptr);
        QLabel* caption = nullptr;
        // The buddy link is what makes a caption's letter move the focus to its field, so the
        // letter is read from the label tied to this one.
        for (QLabel* label : link.findChildren<QLabel*>())
            if (label->buddy() == url) caption = label;
        ASSERT_NE(caption, nullptr);
        // The test platform leaves the dialog inactive, and a caption's key works in the active window.
        QApplication::setActiveWindow(&link);
        // The mnemonic comes back as Alt plus the letter; key() keeps the letter alone and Alt is
        // given again as the modifier.
        key_in(link, static_cast<Qt::Key>(QKeySequence::mnemonic(caption->text())[0].key()), Qt::AltModifier);
        ASSERT_EQ(link.focusWidget(), url);
        QTest::keyClicks(url, QStringLiteral("fish & chips.html"));
        key_in(link, Qt::Key_Return);
        EXPECT_FALSE(link.isVisible()) << "Enter pressed OK";
    }, acted);
    key(Qt::Key_I, Qt::AltModifier);
    // The popup is waited for, since the next key is sent to it and there would be no widget to
    // take it before.
    ASSERT_TRUE(testing::wait_until([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    // L picks the link entry and opens the dialog, so the lambda above has finished by the time
    // this call returns.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_L);
    ASSERT_TRUE(acted);
    const std::string linked = text();
    // A result of 0 from this rfind means the text starts with the tag. The ampersand typed as a
    // plain character must be escaped in the address.
    EXPECT_EQ(linked.rfind("<p><a href=\"fish &amp; chips.html\"", 0), 0u) << linked;

    // A space and a two-byte UTF-8 letter in the name check that the path reaches the disk
    // unharmed.
    const std::string path = folder.file("saved page \xC3\xA9.html");
    prompts.answer_save(path);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().back().kind, prompt_kind::save_file);
    // Read as binary, so line ends are compared as they were written.
    std::ifstream saved(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, linked);
}

TEST_F(keyboard_only, every_menu_title_has_its_own_letter_and_alt_with_it_opens_the_menu) {
    QMenuBar* bar = window.menuBar();
    // Filled with the letters met so far: a title whose letter is already in it would make Alt
    // with that letter ambiguous.
    QSet<QKeyCombination> letters;
    QAction* file = nullptr;
    for (QAction* title : bar->actions()) {
        if (!title->isVisible() || title->isSeparator()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << title->text().toStdString() << " has no letter";
        EXPECT_FALSE(letters.contains(mnemonic[0])) << title->text().toStdString() << " shares its letter";
        letters.insert(mnemonic[0]);
        // The ampersand marks the letter and is not part of the visible title, so it is dropped
        // from a copy before comparing.
        if (title->text().remove(u'&') == QLatin1String("File")) file = title;
    }
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), QStringLiteral("&File"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }));
    // Compared with the File title's own menu, so another popup opening would not pass.
    EXPECT_EQ(QApplication::activePopupWidget(), file->menu());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Letters have to differ within one menu, not between menus, so the items get a fresh set.
    QSet<QKeyCombination> items;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << item->text().toStdString();
        EXPECT_FALSE(items.contains(mnemonic[0])) << item->text().toStdString();
        items.insert(mnemonic[0]);
    }
    // An open popup would go on taking the keys, so it is closed before the fixture goes.
    menu->close();
}

TEST_F(keyboard_only, insert_table_takes_enter_as_ok_and_writes_into_the_page_it_was_opened_over) {
    editor().set_text("<p>here</p>");
    editor().set_selection({3, 0});
    // Compared inside the dialog and again after it, so a page opened late by one of the blocked
    // keys is noticed too.
    const std::size_t before = documents();
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& wizard) {
        EXPECT_EQ(wizard.objectName(), QStringLiteral("tableins"));
        key_in(wizard, Qt::Key_N, Qt::ControlModifier);
        key_in(wizard, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Typed at the main window, as a desktop without a window manager delivers them.
        QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(documents(), before) << "File > New ran under the dialog";
        EXPECT_TRUE(prompts.asked().empty()) << "Save As ran under the dialog";
        // Enter is pressed in a text field, where a user would be typing, and must still reach OK.
        auto* field = wizard.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        key_in(wizard, Qt::Key_Return);
    }, acted);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(acted);
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(text().rfind("<p>", 0), 0u) << text();
    EXPECT_NE(text().find("<table"), std::string::npos) << text();
    // The caret stood at 3, between the opening tag and "here", so the table has to come before
    // that word and after the tag.
    EXPECT_LT(text().find("<table"), text().find("here</p>")) << "at the caret";
}

TEST_F(keyboard_only, insert_form_takes_enter_as_ok) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("ins_form"));
        // As with the table, Enter comes from a text field rather than from a button.
        auto* field = form.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        key_in(form, Qt::Key_Return);
    }, acted);
    window.commands().run("mnuform_click");
    ASSERT_TRUE(acted);
    EXPECT_NE(text().find("<form"), std::string::npos) << text();
}

TEST_F(keyboard_only, find_takes_enter_as_find_and_the_query_keeps_no_line_end) {
    editor().set_text("<p>one foo two</p>");
    editor().set_selection({0, 0});
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& find) {
        // The query box is a multi-line editor, where Enter would normally add a line end, so the
        // dialog has to take the key first.
        auto* box = find.findChild<QPlainTextEdit*>(QStringLiteral("txt_findstr"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(find.focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("foo"));
        key_in(find, Qt::Key_Return);
        EXPECT_FALSE(find.isVisible()) << "Enter ran Find";
    }, acted);
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(acted);
    // With a line end kept, the query would not match "foo" followed by a space; no message may
    // appear. front() is evaluated just when the check fails, when the list has an entry.
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

TEST_F(keyboard_only, the_exit_window_has_cancel_and_ticks_only_changed_pages) {
    // The start page is untouched; a second page gets a change.
    new_page_by_keys();
    editor().setFocus();
    // Typed after the second page was opened, so the change belongs to it and the start page stays
    // as it was.
    QTest::keyClicks(&editor(), QStringLiteral("x"));
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& exit) {
        auto* files = exit.findChild<QListWidget*>(QStringLiteral("lst_files_to_save"));
        ASSERT_NE(files, nullptr);
        // Both pages are listed, in the order they were opened; the tick alone tells the changed
        // one apart.
        ASSERT_EQ(files->count(), 2);
        EXPECT_EQ(files->item(0)->checkState(), Qt::Unchecked) << "the untouched start page";
        EXPECT_EQ(files->item(1)->checkState(), Qt::Checked);
        ASSERT_NE(exit.findChild<QPushButton*>(QStringLiteral("cmd_cancel")), nullptr);
        // Escape stands for Cancel here and must also call off the closing of the main window.
        key_in(exit, Qt::Key_Escape);
    }, acted);
    // Returns once the exit window has been answered, so the checks after it see the outcome.
    window.close();
    ASSERT_TRUE(acted);
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the editor open";
    EXPECT_EQ(documents(), 2u);
}

}  // namespace
}  // namespace dravik

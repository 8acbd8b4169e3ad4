/*
 * Drives the Search Results window through its widgets and checks the tree of matches, the
 * documents and the prompts after each action. Every test starts from a finished search for "foo",
 * so the same three rows are listed: two in the first document and one in the second. Row handlers
 * and buttons act on the tree's current node, so a test makes a node current before it presses
 * Replace. Prompts take answers queued beforehand, and the tests then count what was asked.
 */
#include "tools/ui/frm_find_result.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include "editor/undo_commands.h"
#include "find_windows_fixture.h"
#include "tools/listed_replacement.h"

namespace dravik {
namespace {

using testing::find_windows_fixture;
using node_kind = search_results_model::node_kind;

// The Search Results window after Find "foo" over every open document.
struct frm_find_result_test : find_windows_fixture {
    // The base set-up has to run first, because the search works through the tools and documents
    // it prepares.
    void SetUp() override {
        find_windows_fixture::SetUp();
        search("foo");
    }
    // Runs a search as a user would: loads the dialog, fills its box and clicks the button. It can
    // be called again in a test, and a search that finds something replaces the listing.
    void search(const char* text) {
        tools->dialog()->load();
        query().findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QString::fromUtf8(text));
        query().findChild<QPushButton*>("find_next")->click();
    }
    search_results_model& model() { return results().model(); }
    QTreeView& tree() { return results().tree(); }
    QModelIndex line(int document, int row) { return model().line_index(document, row); }
    QString key(const QModelIndex& node) { return node.data(search_results_model::key_role).toString(); }
    QString tag(const QModelIndex& node) { return node.data(search_results_model::tag_role).toString(); }
    // Makes the node current and then calls the click handler directly, since setting the current
    // index alone is not a click.
    void click(const QModelIndex& node) {
        tree().setCurrentIndex(node);
        results().tv_res_NodeClick(node);
    }
    void replace_with(const char* text) { in_results<QPlainTextEdit>("txt_replace").setPlainText(text); }
    void press(const char* button) { in_results<QPushButton>(button).click(); }
    // Each document's lines as "key tag text".
    QStringList listed_lines() {
        // Walks two levels below the root, so a document without rows adds nothing. An empty list
        // therefore does not mean that the document nodes are gone; tests check those separately.
        QStringList lines;
        const QModelIndex root = model().root_index();
        for (int d = 0; d < model().rowCount(root); ++d) {
            const QModelIndex document = model().index(d, 0, root);
            for (int l = 0; l < model().rowCount(document); ++l) {
                const QModelIndex node = model().index(l, 0, document);
                lines << key(node) + " " + tag(node) + " " + node.data().toString();
            }
        }
        return lines;
    }
};

TEST_F(frm_find_result_test, the_tree_holds_the_root_the_documents_in_green_and_their_lines) {
    EXPECT_EQ(results().windowTitle(), "Search Results");
    const QModelIndex root = model().root_index();
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(root.data().toString(), "Root");
    EXPECT_EQ(key(root), "Root");
    EXPECT_TRUE(tree().isExpanded(root));
    ASSERT_EQ(model().rowCount(root), 2);
    const QModelIndex first = model().index(0, 0, root);
    EXPECT_EQ(key(first), "par_1");
    EXPECT_EQ(tag(first), "1");
    EXPECT_EQ(first.data().toString(), "Untitiled-1.html");
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QColor>(), QColor(85, 141, 22));
    EXPECT_TRUE(tree().isExpanded(first));
    const QModelIndex second = model().index(1, 0, root);
    EXPECT_EQ(key(second), "par_2");
    EXPECT_EQ(second.data().toString().toStdString(), folder.path() + "b.html");
    EXPECT_TRUE(tree().isExpanded(second));
    // Line 2 holds two matches: one row, named by the first.
    EXPECT_EQ(listed_lines(), (QStringList{"chl_1_0 0|foo Line 1: foo bar", "chl_1_10 10|foo Line 2: xfoo foo",
                                           "chl_2_0 0|FOO Line 1: FOO"}));
    EXPECT_EQ(line(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(model().parent(line(1, 0)), second);

    EXPECT_EQ(in_results<QLabel>("lbl_replace").text(), "Replace With:");
    for (const char* button : {"cmd_replace", "cmd_replace_all", "cmd_close"})
        EXPECT_FALSE(in_results<QPushButton>(button).isHidden()) << button;
    EXPECT_EQ(in_results<QPushButton>("cmd_replace_all").text(), "Replace All");
}

TEST_F(frm_find_result_test, a_line_opens_its_match_and_the_root_and_documents_do_nothing) {
    ASSERT_EQ(documents->current_doc_index(), 2);
    // A one-character selection serves as a marker: a click that moved the caret or opened a match
    // would change it.
    shown.set_selection({1, 1});
    click(model().root_index());
    click(model().document_index(0));
    EXPECT_EQ(documents->current_doc_index(), 2) << "a document node switches nothing";
    EXPECT_EQ(shown.selection(), (text_range{1, 1}));

    click(line(0, 1));
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(documents->current_doc_index(), 1);
    // A range is a start and a length, so this is a bare caret in front of the match, with nothing
    // selected.
    EXPECT_EQ(shown.selection(), (text_range{10, 0}));
    EXPECT_EQ(brought_forward, 1);
    EXPECT_TRUE(results().isVisible()) << "the window stays open";
}

TEST_F(frm_find_result_test, replace_needs_a_line) {
    // One answer for each of the two presses below: the first with no line chosen, the second with
    // a document node current, which does not count as a line either.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    press("cmd_replace");
    tree().setCurrentIndex(model().document_index(0));
    press("cmd_replace");
    ASSERT_EQ(ui.asked().size(), 2u);
    for (const asked_prompt& asked : ui.asked()) {
        EXPECT_EQ(asked.text, "Please select a line from the search results !");
        EXPECT_EQ(asked.buttons, message_buttons::ok);
        EXPECT_EQ(asked.icon, message_icon::none);
    }
    EXPECT_EQ(model().results().line_count, 3u);
}

TEST_F(frm_find_result_test, replace_takes_its_row_off_and_the_later_rows_follow) {
    // Brings the first document into the editor, so that shown.text() reads the text being
    // replaced.
    documents->ebtab_TabClick(1);
    replace_with("ba");
    tree().setCurrentIndex(line(0, 0));
    press("cmd_replace");
    EXPECT_EQ(shown.text(), "ba bar\r\nxfoo foo");
    // "ba" is one character shorter than "foo", so the next row's offset drops from 10 to 9 in
    // both key and tag. The other document's row keeps its offset.
    EXPECT_EQ(listed_lines(), (QStringList{"chl_1_9 9|foo Line 2: xfoo foo", "chl_2_0 0|FOO Line 1: FOO"}));
    // The same position now names what was the second row, because the first has been taken off.
    tree().setCurrentIndex(line(0, 0));
    press("cmd_replace");
    EXPECT_EQ(shown.text(), "ba bar\r\nxba ba") << "every match of the row";
    EXPECT_EQ(listed_lines(), (QStringList{"chl_2_0 0|FOO Line 1: FOO"}));
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(frm_find_result_test, replace_in_another_document_shows_there_and_undoes_there) {
    // The first document stays in the editor while the replacement goes to the second, which is
    // not shown.
    documents->ebtab_TabClick(1);
    replace_with("ba");
    tree().setCurrentIndex(line(1, 0));
    press("cmd_replace");
    EXPECT_EQ(shown.text(), "foo bar\r\nxfoo foo");
    EXPECT_TRUE(record(2).modified_without_save);
    EXPECT_EQ(model().rowCount(model().document_index(1)), 0);
    EXPECT_EQ(model().rowCount(model().root_index()), 2) << "its document node stays";
    documents->ebtab_TabClick(2);
    EXPECT_EQ(shown.text(), "ba");
    // The undo acts on the second document, which was made current just above; the replacement
    // made while it was hidden is in its own undo history.
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "FOO");
}

TEST_F(frm_find_result_test, replace_all_takes_off_the_rows_it_replaced_in) {
    documents->ebtab_TabClick(1);
    replace_with("X");
    press("cmd_replace_all");
    EXPECT_EQ(shown.text(), "X bar\r\nxX X");
    // The second document is not in the editor, so its text is read from its record.
    EXPECT_EQ(record(2).rtfText.text, "X");
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(listed_lines(), QStringList{});
    EXPECT_EQ(model().rowCount(model().root_index()), 2) << "the document nodes stay";

    // A row whose match the user keeps stays, between rows that go.
    shown.set_text("foo\r\nfoo\r\nfoo");
    search("foo");
    // Changes the second "foo" to "Foo" after the listing was made, so the text at offset 5 no
    // longer equals the listed match and Replace All asks before touching it.
    shown.set_selection({5, 1});
    shown.replace_selection("F");
    ui.answer_message(message_answer::no);
    press("cmd_replace_all");
    EXPECT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(shown.text(), "X\r\nFoo\r\nX");
    // The first replacement shortens the text by two, which moves the kept row from offset 5 to 3.
    EXPECT_EQ(listed_lines(), (QStringList{"chl_1_3 3|foo Line 2: foo"}));
    EXPECT_TRUE(tree().isExpanded(model().document_index(0))) << "the rows left are shown, not folded away";
}

TEST_F(frm_find_result_test, a_line_of_a_closed_document_is_told_and_dropped) {
    add_saved("c.html", "more foo");
    search("foo");
    // Closing works on the current document, so b.html is brought forward first.
    documents->ebtab_TabClick(2);
    documents->close_current_document(true);  // b.html
    ui.answer_message(message_answer::ok);
    click(line(1, 0));
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, closed_document_message);
    EXPECT_EQ(model().rowCount(model().document_index(1)), 0) << "the line is gone";

    // The listing keeps its own positions: c.html is still third here, although only two documents
    // are open, and its row must still find the right one.
    click(line(2, 0));
    EXPECT_EQ(documents->shown_document()->FILENAME, folder.path() + "c.html");
    EXPECT_EQ(shown.selection(), (text_range{5, 0}));

    replace_with("bar");
    tree().setCurrentIndex(line(2, 0));
    press("cmd_replace");
    EXPECT_EQ(shown.text(), "more bar");
}

TEST_F(frm_find_result_test, a_later_listing_reuses_the_window_and_close_unloads_it) {
    frm_find_result* window = tools->results_window();
    // The text typed here tells a reused window from a new one: it survives another search but not
    // a close.
    replace_with("kept");
    search("bar");
    EXPECT_EQ(tools->results_window(), window);
    EXPECT_EQ(listed_lines(), (QStringList{"chl_1_4 4|bar Line 1: foo bar"}));
    EXPECT_EQ(in_results<QPlainTextEdit>("txt_replace").toPlainText(), "kept");

    ui.answer_message(message_answer::ok);
    search("nothing here");
    EXPECT_EQ(listed_lines(), (QStringList{"chl_1_4 4|bar Line 1: foo bar"})) << "a search that lists nothing leaves it";

    press("cmd_close");
    // The closed window is deleted through a deferred event, and no event loop runs here to
    // deliver it, so it is sent by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tools->results_window(), nullptr);
    search("foo");
    ASSERT_NE(tools->results_window(), nullptr);
    EXPECT_TRUE(in_results<QPlainTextEdit>("txt_replace").toPlainText().isEmpty());

    // Escape is Close, from the list and from the box.
    for (const char* focused : {"tv_res", "txt_replace"}) {
        // The first pass uses the window already open; its Escape closes that one, so the second
        // pass has to search again.
        if (!tools->results_window()) search("foo");
        ASSERT_NE(tools->results_window(), nullptr);
        QTest::keyClick(results().findChild<QWidget*>(QString::fromUtf8(focused)), Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tools->results_window(), nullptr) << focused;
    }
}

}  // namespace
}  // namespace dravik

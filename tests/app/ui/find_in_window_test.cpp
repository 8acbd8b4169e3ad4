// Find and replace as a user reaches them in the main window: the Edit menu's Find, Replace and
// Find Next, the find dialog over the real code editor and the Search Results window.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTreeView>

#include "assist/ui/code_completion.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "tools/ui/find_tools.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct find_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    QAction& edit_item(const char* key) {
        const menu_bar_model& edit = window.bars().SmartMenuXP1;
        return *window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(edit.position_of(key));
    }
    // Runs `start`, which shows the find dialog modally, and searches for `query` in it.
    void find_through(const std::function<void()>& start, const char* query) {
        QTimer::singleShot(0, [query] {
            auto* dialog = qobject_cast<frm_find_query*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the find dialog is not showing";
            QTimer::singleShot(3000, dialog, &QWidget::hide);
            dialog->findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QString::fromUtf8(query));
            dialog->findChild<QPushButton*>("find_next")->click();
        });
        start();
    }
};

TEST_F(find_in_window, edit_find_lists_matches_of_every_document_and_a_click_opens_one) {
    window.show();
    editor().set_text("foo bar\r\nxfoo foo");
    window.documents_area().documents().add_document("FOO", clscodewindow{"/site/b.html"});
    find_through([this] { edit_item("mnufind").trigger(); }, "foo");
    frm_find_result* results = window.find_and_replace().results_window();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->parentWidget(), &window) << "owned by the main window";
    EXPECT_EQ(results->model().results().match_count, 4u);

    results->tv_res_NodeClick(results->model().line_index(1, 0));
    EXPECT_EQ(window.documents_area().tabs().currentIndex(), 1);
    EXPECT_EQ(editor().text(), "FOO");
    results->tv_res_NodeClick(results->model().line_index(0, 1));
    EXPECT_EQ(window.documents_area().tabs().currentIndex(), 0);
    EXPECT_EQ(editor().text(), "foo bar\r\nxfoo foo");
    EXPECT_EQ(editor().selection(), (text_range{10, 0}));
}

// The rows as the user reads them: one per line, its number first, however often the query
// stands in it; a double-click on one goes to its first match, and Replace leaves no row behind
// that shows the line as it was.
TEST_F(find_in_window, search_results_show_a_numbered_row_per_line_and_drop_a_replaced_one) {
    window.show();
    editor().set_text("<p>\u00e9t\u00e9 foo, foo</p>\r\n<b>foo</b>\r\nfoo");
    find_through([this] { edit_item("mnufind").trigger(); }, "foo");
    frm_find_result* results = window.find_and_replace().results_window();
    ASSERT_NE(results, nullptr);
    search_results_model& model = results->model();
    const auto rows = [&model] {
        QStringList shown;
        const QModelIndex document = model.document_index(0);
        for (int row = 0; row < model.rowCount(document); ++row) shown << model.index(row, 0, document).data().toString();
        return shown;
    };
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Line 1: <p>\u00e9t\u00e9 foo, foo</p>"), "Line 2: <b>foo</b>",
                                   "Line 3: foo"}));

    QTreeView& tree = results->tree();
    const QModelIndex first = model.line_index(0, 0);
    tree.scrollTo(first);
    // Through the window, as the window system hands a double-click over: press, release, press, release.
    QTest::mouseDClick(results->windowHandle(), Qt::LeftButton, {},
                       tree.viewport()->mapTo(results, tree.visualRect(first).center()));
    const std::size_t caret = editor().selection().start;
    EXPECT_EQ(editor().selection(), (text_range{9, 0})) << "the caret counts the bytes of \"\u00e9\"";
    EXPECT_EQ(editor().text().substr(caret, 3), "foo");

    results->findChild<QPlainTextEdit*>("txt_replace")->setPlainText("bar");
    tree.setCurrentIndex(first);
    results->findChild<QPushButton*>("cmd_replace")->click();
    EXPECT_EQ(editor().text(), "<p>\u00e9t\u00e9 bar, bar</p>\r\n<b>foo</b>\r\nfoo");
    EXPECT_EQ(rows(), (QStringList{"Line 2: <b>foo</b>", "Line 3: foo"}));
    EXPECT_TRUE(prompts.asked().empty());
}

// Edit > Find with an expression the engine gives up on at line 8 of 12: the lines before are
// listed, the user is told where it stopped, and Replace All then replaces nothing, saying why.
TEST_F(find_in_window, a_search_the_engine_gives_up_on_says_where_and_replace_all_refuses_its_list) {
    window.show();
    std::string page;
    for (int line = 1; line <= 12; ++line) page += (line == 8 ? std::string(100'000, 'a') : "<b>foo</b>") + "\r\n";
    editor().set_text(page);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frm_find_query*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the find dialog is not showing";
        QTimer::singleShot(3000, dialog, &QWidget::hide);
        dialog->findChild<QCheckBox*>("chk_regexp")->setChecked(true);
        dialog->findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QStringLiteral("(.*a){25}x|foo"));
        dialog->findChild<QPushButton*>("find_next")->click();
    });
    prompts.answer_message(message_answer::ok);
    edit_item("mnufind").trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("too complex for this text (stopped at line 8"), std::string::npos)
        << prompts.asked()[0].text;
    frm_find_result* results = window.find_and_replace().results_window();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->model().results().line_count, 7u);

    results->findChild<QPlainTextEdit*>("txt_replace")->setPlainText("bar");
    prompts.answer_message(message_answer::ok);
    results->findChild<QPushButton*>("cmd_replace_all")->click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_NE(prompts.asked()[1].text.find("Nothing was replaced"), std::string::npos) << prompts.asked()[1].text;
    EXPECT_EQ(editor().text(), page);
    EXPECT_EQ(results->model().results().line_count, 7u) << "the rows stay as they were";
}

// Edit > Find with an expression that backtracks over a 2 MB line for minutes: the window keeps
// painting, a progress bar with Cancel comes up, and Cancel ends the search, which then says
// nothing and leaves no bar behind.
TEST_F(find_in_window, a_long_search_shows_its_progress_and_cancel_ends_it_quietly) {
    window.show();
    std::string page = "a@\r\n";
    while (page.size() < 2'000'000) page += "lorem ipsum dolor sit amet, ";
    page += "\r\n";
    editor().set_text(page);
    const auto progress_bar = [] {
        QProgressDialog* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "work_wait" && widget->isVisible()) shown = qobject_cast<QProgressDialog*>(widget);
        return shown;
    };
    bool bar_seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frm_find_query*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the find dialog is not showing";
        dialog->findChild<QCheckBox*>("chk_regexp")->setChecked(true);
        dialog->findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QStringLiteral("(\\w+\\s?)+@"));
        // The search runs while the button's click is handled; the bar is looked for meanwhile.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QProgressDialog* bar = progress_bar()) {
                bar_seen = true;
                look.stop();
                EXPECT_EQ(QApplication::activeModalWidget(), bar) << "the bar takes the input meanwhile";
                bar->findChild<QPushButton*>()->click();
            }
        });
        look.start(20);
        dialog->findChild<QPushButton*>("find_next")->click();
        look.stop();
        dialog->hide();
    });
    edit_item("mnufind").trigger();
    EXPECT_TRUE(bar_seen);
    EXPECT_EQ(progress_bar(), nullptr);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_EQ(window.find_and_replace().results_window(), nullptr) << "nothing listed";
    EXPECT_EQ(editor().text(), page);
}

TEST_F(find_in_window, edit_replace_and_find_next_reach_the_same_dialog) {
    window.show();
    editor().set_text("x foo foo foo");
    editor().set_selection({0, 0});
    find_through([this] { edit_item("mnueditreplace").trigger(); }, "foo");
    ASSERT_NE(window.find_and_replace().results_window(), nullptr);
    EXPECT_TRUE(window.find_and_replace().query_window().show_replace());

    edit_item("mnueditfindnext").trigger();
    EXPECT_EQ(editor().selection(), (text_range{2, 0}));
    edit_item("mnueditfindnext").trigger();
    EXPECT_EQ(editor().selection(), (text_range{6, 0}));
    EXPECT_TRUE(prompts.asked().empty());
}

// The keys beside the Edit menu's items, typed in the code editor as a user does.
TEST_F(find_in_window, ctrl_f_ctrl_h_and_f3_reach_the_find_dialog_from_the_editor) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    editor().set_text("x foo foo foo");
    editor().set_selection({0, 0});
    editor().setFocus();
    find_through([this] { QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier); }, "foo");
    EXPECT_FALSE(window.find_and_replace().query_window().show_replace());
    ASSERT_NE(window.find_and_replace().results_window(), nullptr);
    EXPECT_EQ(window.find_and_replace().results_window()->model().results().match_count, 3u);

    find_through([this] { QTest::keyClick(&editor(), Qt::Key_H, Qt::ControlModifier); }, "foo");
    EXPECT_TRUE(window.find_and_replace().query_window().show_replace());

    std::vector<std::size_t> carets;
    for (int press = 0; press < 2; ++press) {
        editor().setFocus();
        QTest::keyClick(&editor(), Qt::Key_F3);
        carets.push_back(editor().selection().start);
    }
    EXPECT_EQ(carets, (std::vector<std::size_t>{2, 6}));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(find_in_window, f3_moving_the_caret_off_a_completion_word_leaves_enter_a_line_break) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));
    editor().set_text("x\r\nfoo foo");
    editor().set_selection({0, 0});
    editor().setFocus();
    find_through([this] { QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier); }, "foo");
    editor().setFocus();
    editor().set_selection({1, 0});
    QTest::keyClicks(&editor(), "<ta");
    ASSERT_TRUE(window.completion().list_visible());
    QTest::keyClick(&editor(), Qt::Key_F3);
    const std::size_t caret = editor().selection().start;
    ASSERT_GE(caret, 6u) << "Find Next went to a \"foo\" on line 2";
    std::string expected(editor().text());
    expected.insert(caret, "\r\n");
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(editor().text(), expected);
    EXPECT_FALSE(window.completion().list_visible());
}

}  // namespace
}  // namespace dravik

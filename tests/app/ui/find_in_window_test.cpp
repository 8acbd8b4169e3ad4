// Find and replace as a user reaches them in the main window: the Edit menu's Find, Replace and
// Find Next, the find dialog over the real code editor and the Search Results window.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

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
    EXPECT_EQ(results->model().results().line_count, 4u);

    results->tv_res_NodeClick(results->model().line_index(0, 2));
    EXPECT_EQ(window.documents_area().tabs().currentIndex(), 0);
    EXPECT_EQ(editor().text(), "foo bar\r\nxfoo foo");
    EXPECT_EQ(editor().selection(), (text_range{14, 0}));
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
    EXPECT_EQ(window.find_and_replace().results_window()->model().results().line_count, 3u);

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

// Help > About in the main window: the real About box opens over it, Enter closes it, and the
// page and its undo history stay as they were.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "dialogs/ui/about_box.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"

namespace dravik {
namespace {

struct about_in_window : testing::main_window_fixture {
};

TEST_F(about_in_window, help_about_shows_the_box_and_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    const std::string undo = newest_undo();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<frmmona*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        QTest::keyClick(box, Qt::Key_Return);
        if (box->isVisible()) {
            ADD_FAILURE() << "Enter did not close it";
            box->reject();
        }
    });
    menu_bar_model& help = window.bars().SmartMenuXP3;
    window.menu_views().view(menu_bar_id::SmartMenuXP3).action_at(help.position_of("mnumona"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik

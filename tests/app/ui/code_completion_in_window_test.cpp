// The completion list and the closing of tags in the main window: the shipped dictionary and
// class files, the shown document's undo stack and the preference colours.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"
#include "shell/ui/main_surface.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct completion_in_window : ::testing::Test {
    completion_in_window() {
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        editor().set_text("\r\n</html>");
        editor().set_selection({0, 0});
        editor().setFocus();
    }

    code_editor& editor() { return window.documents_area().editor(); }
    completion_list& list() { return window.completion().autoclv(); }
    std::string text() { return std::string(editor().text()); }
    void type(const char* keys) { QTest::keyClicks(&editor(), keys); }
    void key(Qt::Key k) { QTest::keyClick(&editor(), k); }
    void undo() {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnuundo1"))->trigger();
    }

    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{program.folder(), prompts, settings};
};

TEST_F(completion_in_window, a_tag_name_completes_and_undo_takes_it_back) {
    type("<bo");
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().currentItem()->text(), QStringLiteral("body"));
    EXPECT_EQ(list().parentWidget(), static_cast<QWidget*>(&window.surface()));
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "<body\r\n</html>");
    EXPECT_FALSE(list().isVisible());
    undo();
    EXPECT_EQ(text(), "<bo\r\n</html>");
}

TEST_F(completion_in_window, an_attribute_of_the_shipped_colour_class_offers_the_colour_chooser) {
    type("<body bg");
    ASSERT_TRUE(list().isVisible());
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "<body bgcolor=\"\"\r\n</html>");
    EXPECT_EQ(editor().selection().start, 15u);
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().item(0)->text(), QStringLiteral("<Choose Color>"));
}

TEST_F(completion_in_window, gt_closes_the_tag_and_one_undo_takes_the_closing_back) {
    type("<p>");
    EXPECT_EQ(text(), "<p></p>\r\n</html>");
    EXPECT_EQ(editor().selection().start, 3u);
    undo();
    EXPECT_EQ(text(), "<p\r\n</html>");
}

TEST_F(completion_in_window, the_list_takes_the_preference_colours) {
    EXPECT_EQ(list().palette().color(QPalette::Base), to_qcolor(window.preferences().colours().autocomplete_back));
    EXPECT_EQ(window.completion().lbltagexp().palette().color(QPalette::Base),
              to_qcolor(window.preferences().colours().autocomplete_explanation_back));
}

}  // namespace
}  // namespace dravik

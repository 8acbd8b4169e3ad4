// The clean-up reached the user's way: Document > Document Format, the window's boxes, OK, and
// Edit > Undo.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "tools/ui/cleanuphtml.h"

namespace dravik {
namespace {

struct cleanup_in_window : testing::main_window_fixture {
    void click(menu_bar_id bar, menu_bar_model& model, const char* key) {
        window.menu_views().view(bar).action_at(model.position_of(key))->trigger();
    }
};

TEST_F(cleanup_in_window, document_format_cleans_the_shown_page_and_edit_undo_takes_it_back) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<P>a</P><i></i><!-- made !-->\r\n<B>b</B>";
    editor.set_text(page);

    bool seen = false;
    // The command waits while the window is open; the user works in it meanwhile.
    QTimer::singleShot(0, [&] {
        auto* cleanup = window.findChild<cleanuphtml*>(QStringLiteral("cleanuphtml"));
        ASSERT_NE(cleanup, nullptr);
        seen = cleanup->isVisible();
        for (const char* name : {"chk_remove_empty_container", "chk_remove_comments", "chk_cv_tagnames_ul"})
            cleanup->findChild<QCheckBox*>(QString::fromUtf8(name))->setChecked(true);
        QTest::mouseClick(cleanup->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
    });
    click(menu_bar_id::SmartMenuXP2, window.bars().SmartMenuXP2, "mnucleanup");
    EXPECT_TRUE(seen);

    EXPECT_EQ(editor.text(), "<P>a</P>\r\n<B>b</B>");
    EXPECT_TRUE(window.documents_area().documents().shown_document()->modified_without_save);
    EXPECT_EQ(window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1")).caption,
              "Before Clean Up Document");
    click(menu_bar_id::SmartMenuXP1, window.bars().SmartMenuXP1, "mnuundo1");
    EXPECT_EQ(editor.text(), page);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik

/*
 * Runs two tools commands by name on the main window and checks what the user is shown. Answers to
 * prompts, and the step that closes a modal dialog, must be in place before the command runs,
 * because the command does not return until it has them.
 */
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tools/page_weight.h"
#include "tools/ui/document_weight_command.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using testing::main_window_fixture;

TEST_F(main_window_fixture, the_page_weight_command_weighs_the_shown_document) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    // The yes comes first, then the file name, in the order the command asks for them.
    prompts.answer_message(message_answer::yes).answer_save(folder.file("weighed.html"));
    window.commands().run("mnudocweight_click");
    document_weight* report = window.page_weight().window();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Document Weight"));
    const std::string written = testing::read_file_bytes(folder.file("weighed.html"));
    EXPECT_GT(written.size(), 2u);
    // The divisor is 1000, not 1024: a file of 1500 bytes counts as 1.5.
    EXPECT_EQ(report->caption("Label10").toStdString(), general_number(static_cast<double>(written.size()) / 1000, '.'));
}

TEST_F(main_window_fixture, tools_areaweave_without_a_stored_folder_shows_the_folder_dialog) {
    bool shown = false;
    // A modal dialog holds up run until it closes, so this is queued first and fires inside the
    // dialog's own event loop. The ASSERT leaves only the lambda; shown then stays false and the
    // check after run fails too.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->objectName() == QStringLiteral("frm_areaweave_path");
        dialog->findChild<QPushButton*>(QStringLiteral("cmd_cancel"))->click();
    });
    window.commands().run("mnuareaweave_click");
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace dravik

/*
 * Runs the link validator from the main window, first over a page on disk and then against a local
 * server that stays silent. Both tests open it by its menu command, take its window from
 * link_validator(), set it up and start validating. The work goes on in the event loop, so they
 * wait for a state to be reached before checking anything. Scripted answers are queued ahead of
 * the step that asks for them.
 */
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "publish/ui/link_validator_commands.h"
#include "support/event_wait.h"
#include "support/local_http_server.h"

namespace dravik {
namespace {

using testing::main_window_fixture;

TEST_F(main_window_fixture, the_link_validator_command_shows_one_window_that_takes_the_editor_to_a_link) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    window.commands().run("mnuchklinks_click");
    linkvalidate* validator = window.link_validator().window();
    ASSERT_NE(validator, nullptr);
    EXPECT_TRUE(validator->isVisible());
    EXPECT_EQ(validator->windowTitle(), QStringLiteral("Validate Project Links"));
    // Running the command again must give back the same window rather than a second one.
    window.commands().run("mnuchklinks_click");
    EXPECT_EQ(window.link_validator().window(), validator);

    const std::string page = folder.write("page.html", "<p>one</p>\n<img src=a.gif>");
    // This answers the file picker that the validator's Add button opens.
    prompts.answer_open(page);
    validator->cmdadd_click();
    validator->cmdvalidate_click();
    auto* rows = validator->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    // The picture beside the page is looked for on disk, and its absence is told.
    ASSERT_TRUE(testing::wait_until([&] { return validator->run().done(); }));
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("File not found"));
    EXPECT_EQ(validator->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Done: 1 links, 1 errors"));
    // The page has so far only been listed in the validator; the jump has to make it the shown
    // document.
    validator->jump_to_row(0);
    code_editor& editor = window.documents_area().editor();
    EXPECT_EQ(window.documents_area().documents().shown_document()->FILENAME, page);
    // The first line is 10 characters and its LF becomes CR LF in the editor, which puts the "<"
    // of the image tag at 12 and the selection just after it at 13. An offset counted in the
    // file's own bytes would be one short.
    EXPECT_EQ(editor.selection().start, 13u);
    EXPECT_EQ(std::string(editor.text().substr(12, 4)), "<img");

    validator->close();
    // A deferred delete is not carried out by ordinary event processing at this level, so it is
    // sent explicitly. `validator` must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.link_validator().window(), nullptr);
}

// The main window's close box while the validator fetches a page from a server that never answers:
// it asks first; No keeps everything as it was, Yes stops the fetch and closes.
TEST_F(main_window_fixture, the_close_box_during_a_transfer_asks_before_it_stops_it) {
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    window.commands().run("mnuchklinks_click");
    // A QPointer turns null when its window is deleted, which lets the later checks tell whether
    // the validator survived each attempt to close.
    QPointer<linkvalidate> validator = window.link_validator().window();
    ASSERT_FALSE(validator.isNull());
    validator->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    validator->findChild<QLineEdit*>(QStringLiteral("txtaddress"))->setText(QString::fromStdString(silent.url("/p.html")));
    validator->cmdvalidate_click();
    // The request must have reached the server before the main window is closed; until then there
    // might be no transfer to ask about.
    ASSERT_TRUE(testing::wait_until([&] { return silent.requests() == 1; }));

    prompts.answer_message(message_answer::no);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(prompts.asked().back().text, "A transfer is running. Stop it and close?");
    EXPECT_TRUE(window.isVisible());
    ASSERT_FALSE(validator.isNull());
    EXPECT_TRUE(validator->fetching());

    prompts.answer_message(message_answer::yes);
    // The exit dialog follows, and may still keep the program open; here it lets it go.
    testing::answer_exit_dialog("cmd_exitnosave");
    // Nothing may process events between setting up the exit answer and this call. The zero timer
    // has to fire inside the exit dialog's own loop, and any earlier it would find no modal
    // window.
    EXPECT_TRUE(window.close());
    ASSERT_FALSE(validator.isNull());
    EXPECT_FALSE(validator->transfer_running());
    // Both message answers were used, so the transfer question came up on each attempt to close.
    EXPECT_EQ(prompts.unanswered(), 0u);
}

}  // namespace
}  // namespace dravik

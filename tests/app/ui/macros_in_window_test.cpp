// The macro commands as the main window wires them: reached by name, recording the keys typed into
// its code editor and its Edit commands, the Macro Editor owned by the window, and the replay.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "templates/ui/macro_commands.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using testing::main_window_fixture;

TEST_F(main_window_fixture, a_recorded_macro_is_listed_on_stop_and_replays_into_the_shown_document) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    code_editor& editor = window.documents_area().editor();
    editor.set_text("");
    window.commands().run("mnucomrecord_click");
    QTest::keyClicks(&editor, "ab");
    editor.set_selection({0, 1});
    window.commands().run("mnueditclear_click");
    QTest::keyClicks(&editor, "c");
    window.commands().run("mnucomstop_click");

    frmeditmacro* shown = window.macros().macro_editor();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), &window) << "owned by the main window";
    EXPECT_TRUE(shown->isVisible());
    ASSERT_EQ(shown->lstmacro().count(), 3);
    EXPECT_EQ(shown->lstmacro().item(1)->text(), QStringLiteral("Clear"));
    EXPECT_EQ(editor.text(), "cb");

    editor.set_selection({2, 0});
    window.commands().run("mnucomplay_click");
    EXPECT_EQ(editor.text(), "cbabc") << "Clear over nothing selected, then the keys";
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

}  // namespace
}  // namespace dravik

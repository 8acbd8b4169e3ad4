// The toolbar page " Frames" in the main window: each picture after the layouts writes its own tag
// around the selection, and its tooltip names it.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"

namespace dravik {
namespace {

using frames_toolbar_in_window = testing::main_window_fixture;

TEST_F(frames_toolbar_in_window, each_frame_button_writes_its_own_tag_around_the_selection) {
    struct button_case {
        int index;
        const char* tooltip;
        const char* written;
    };
    const button_case cases[] = {
        {47, "Frame", "<p><frame>x</frame></p>"},
        {48, "Floating Frame", "<p><iframe>x</iframe></p>"},
        {49, "Frameset", "<p><frameset>x</frameset></p>"},
        {50, "Noframes", "<p><noframes>x</noframes></p>"},
    };
    window.show();
    insert_toolbar& toolbar = window.surface().toolbar();
    code_editor& editor = window.documents_area().editor();
    for (const button_case& c : cases) {
        editor.set_text("<p>x</p>");
        editor.set_selection({3, 1});
        QToolButton* button = toolbar.button(c.index);
        ASSERT_NE(button, nullptr) << c.index;
        EXPECT_EQ(button->toolTip().toStdString(), c.tooltip);
        // The user opens the page the button stands on and clicks it.
        for (int page = 0; page < toolbar.strip()->count(); ++page)
            if (toolbar.strip()->widget(page)->isAncestorOf(button)) toolbar.strip()->setCurrentIndex(page);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(std::string(editor.text()), c.written) << c.tooltip;
    }
    EXPECT_TRUE(prompts.asked().empty()) << "no e-mail dialog, no question";
}

}  // namespace
}  // namespace dravik

// The template region commands as the main window runs them: the region prompt and the syntax checker.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "editor/ui/editbox_handling.h"
#include "shared/text_highlight.h"
#include "templates/ui/templ_ins_editable.h"

namespace dravik {
namespace {

// Runs two template commands by key on a real main window and checks the text, highlight and
// redraw lock they leave. Each test loads its page into the shared editor and lines up the reply
// to the coming dialog before it runs the command, since the checks right after it rely on that
// dialog having been answered. Undo goes through the menu's own action, so it takes the user's
// path.
struct templates_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    void undo() {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnuundo1"))->trigger();
    }
};

TEST_F(templates_in_window, an_editable_region_named_in_the_prompt_wraps_the_selection) {
    window.show_after_start_up();
    QApplication::processEvents();
    ASSERT_TRUE(window.code_editing().switches().editor_has_focus) << "the code editor took the focus";
    editor().set_text("<p>Hello</p>");
    // Offset 3 is just past "<p>" and the length 5 covers "Hello", so the markers must land inside
    // the paragraph tags.
    editor().set_selection({3, 5});
    bool prompt_centred = false;
    // Queued before the command because the prompt holds up run() until it closes; the zero timer
    // fires in the prompt's event loop, fills in the name and presses OK.
    QTimer::singleShot(0, [&] {
        auto* prompt = window.findChild<templ_ins_editable*>();
        ASSERT_NE(prompt, nullptr);
        const QRect screen = prompt->screen()->geometry();
        // Centred as the frame was placed: within the window frame's thickness.
        const QPoint offset = prompt->frameGeometry().center() - screen.center();
        prompt_centred = std::abs(offset.x()) <= 12 && std::abs(offset.y()) <= 40;
        prompt->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Main"));
        prompt->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    window.commands().run("mnuedittempl_click");
    EXPECT_TRUE(prompt_centred);
    EXPECT_EQ(std::string(editor().text()),
              "<p><!--#template#editable#begin#Main#-->Hello<!--#template#editable#end#Main#--></p>");
    EXPECT_FALSE(window.redraw_lock().locked());
    // A single undo must remove both markers, so the wrap has to be one undo step.
    undo();
    EXPECT_EQ(std::string(editor().text()), "<p>Hello</p>");
}

TEST_F(templates_in_window, the_syntax_checker_highlights_a_faulty_marker) {
    editor().set_text("<p><!--#instance#editable#begin#A#-->x</p>");
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuchecktemplsyntax_Click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Syntax Error. Instance region tags must be inside the instance begin tag");
    // The marker is 34 characters long from offset 3, so it covers 3 to 36; offset 2 is the ">" of
    // "<p>".
    EXPECT_EQ(editor().range_background_at(3), highlight_back_colour);
    EXPECT_EQ(editor().range_background_at(2), std::nullopt);
    // The highlight ends on the marker's ">", and the text after it keeps its background.
    EXPECT_EQ(editor().range_background_at(36), highlight_back_colour);
    EXPECT_EQ(editor().range_background_at(37), std::nullopt);
    EXPECT_FALSE(window.redraw_lock().locked());
}

}  // namespace
}  // namespace dravik

// The Find and Replace window, which nothing in the editor opens, over the main window's real code
// editor and tabs, owned by the main window as the program would own it.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "tools/ui/frm_find_replace.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Drives the Find and Replace window's own controls against the live editor and checks the text
// and the selection they leave. The fixture builds the dialog on the main window's documents,
// redraw lock and editor, so whatever the dialog changes is read back through that same editor.
// One dialog serves the whole test: Replace All in the first document, then Find Next once a
// second document has been added and brought to the front.
struct find_replace_over_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    // The main window is the Qt parent, so it deletes the dialog and the tests must not.
    frmFindReplace* make_window() {
        document_area& area = window.documents_area();
        return new frmFindReplace({area.documents(), prompts, dialog_look{window.windowIcon(), 0xE0E0E0},
                                   window.redraw_lock(), &area.editor()},
                                  &window);
    }
    // Both boxes are set each time, so nothing typed for an earlier step carries over into the
    // next.
    static void type(frmFindReplace& dialog, const char* find, const char* replacement) {
        dialog.findChild<QComboBox*>("cboFindWhat")->setEditText(QString::fromUtf8(find));
        dialog.findChild<QComboBox*>("cboReplaceWith")->setEditText(QString::fromUtf8(replacement));
    }
};

TEST_F(find_replace_over_window, replace_all_and_the_walk_work_on_the_real_editor_and_tabs) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    editor().set_text("<p>a a a</p>");
    editor().set_selection({5, 0});
    frmFindReplace* dialog = make_window();
    dialog->show();
    type(*dialog, "a", "bb");
    // The answer is queued before the click because the message is asked while the click is being
    // handled.
    prompts.answer_message(message_answer::ok);
    dialog->findChild<QPushButton*>("cmdReplaceAll")->click();
    EXPECT_EQ(editor().text(), "<p>bb bb bb</p>");
    // The caret keeps its offset and does not move with the text: 5 was the second "a" and is now
    // the space after the first "bb", which fills 3 and 4.
    EXPECT_EQ(editor().selection(), (text_range{5, 0}));
    EXPECT_FALSE(window.redraw_lock().locked()) << "redrawing is given back";
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "3 replacements were made");

    window.documents_area().documents().add_document("<b>x</b>", clscodewindow{"/site/b.html"});
    // The tab is switched before the selection is set, since the one editor works on whichever
    // document is current.
    window.documents_area().documents().ebtab_TabClick(1);
    editor().set_selection({0, 0});
    dialog->findChild<QRadioButton*>("chkwhere_1")->click();
    dialog->show();
    type(*dialog, "x", "");
    dialog->findChild<QPushButton*>("cmdFindNext")->click();
    EXPECT_EQ(window.documents_area().tabs().currentIndex(), 1) << "the second document's tab";
    EXPECT_EQ(editor().text(), "<b>x</b>");
    EXPECT_EQ(editor().selection(), (text_range{3, 1}));
    EXPECT_EQ(dialog->parentWidget(), &window);
}

}  // namespace
}  // namespace dravik

/*
 * Runs the snippet command against a real document area and checks both of its outcomes. A word
 * before the caret that names a snippet is replaced by the snippet's text; otherwise a list opens
 * under the caret, where Enter inserts the chosen snippet and Escape leaves the text alone.
 * Commands are run by name through one registry shared by the document area and the snippets, so
 * undo works on the same document the snippet changed.
 */
#include "assist/ui/code_snippets.h"

#include <gtest/gtest.h>

#include <QTest>

#include "assist/ui/snippet_list.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/menu_table.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct code_snippets_test : ::testing::Test {
    testing::temp_folder folder;
    menu_bars bars;
    scripted_prompts prompts;
    command_registry commands;
    QWidget window;
    document_area* area = nullptr;
    // Declared last so that it is destroyed first, while the editor and documents it was given
    // still exist; those go with the window.
    std::unique_ptr<code_snippets> snippets;

    code_snippets_test() {
        folder.write("basic/blank.html", "");
        // The word typed for this snippet is "tbl", the file name without its "hvws_" beginning.
        folder.write("snippets/hvws_tbl", "<table></table>");
        build_menus(bars, folder.path());
        area = new document_area(&window, bars, prompts, folder.path(), commands);
        area->setGeometry(0, 0, 600, 300);
        window.resize(600, 400);
        snippets = std::make_unique<code_snippets>(area->editor(), area->documents(), folder.path(), prompts,
                                                   [] { return dialog_look{}; }, commands);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
        area->documents().new_untitled_document();
    }
    code_editor& editor() { return area->editor(); }
    void type_text(const std::string& text) {
        editor().set_text(text);
        editor().set_selection({text.size(), 0});
        editor().setFocus();
        // Filling the editor may mark the document as changed. Clearing the flag last makes it
        // tell only what the command under test did.
        area->documents().shown_document()->modified_without_save = false;
    }
};

TEST_F(code_snippets_test, word_before_the_caret_expands) {
    type_text("x tbl");
    commands.run("mnusnippet_click");
    EXPECT_EQ(editor().text(), "x <table></table>");
    EXPECT_TRUE(area->documents().shown_document()->modified_without_save);
    EXPECT_FALSE(snippets->lst_code_snippets().isVisible());
    commands.run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "x tbl");
}

TEST_F(code_snippets_test, unknown_word_opens_the_list_under_the_caret_and_enter_inserts_there) {
    // The tab matters: the word reaches back to the space and is "\ttbl", which names no snippet.
    // With a plain space, as in "x tbl", it would expand at once.
    type_text("<p>\r\nx \ttbl");
    commands.run("mnusnippet_click");
    snippet_list& list = snippets->lst_code_snippets();
    ASSERT_TRUE(list.isVisible());
    EXPECT_TRUE(list.hasFocus());
    const QPoint caret = editor().viewport()->mapTo(&window, editor().caret_point());
    EXPECT_EQ(list.pos(), caret + QPoint(0, 33));

    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    // The snippet goes in at the caret and "tbl" stays, unlike the direct expansion, which
    // replaces the word. Enter needs no earlier selection here, so the list opens with its one
    // entry ready.
    EXPECT_EQ(editor().text(), "<p>\r\nx \ttbl<table></table>");
    EXPECT_TRUE(editor().hasFocus());
    commands.run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "<p>\r\nx \ttbl");
}

TEST_F(code_snippets_test, escape_in_the_list_inserts_nothing_and_gives_the_editor_the_focus) {
    type_text("x \ttbl");
    commands.run("mnusnippet_click");
    QTest::keyClick(&snippets->lst_code_snippets(), Qt::Key_Escape);
    EXPECT_FALSE(snippets->lst_code_snippets().isVisible());
    EXPECT_EQ(editor().text(), "x \ttbl");
    // Opening and leaving the list must not count as an edit, or the user would be asked to save
    // an unchanged document.
    EXPECT_FALSE(area->documents().shown_document()->modified_without_save);
    EXPECT_TRUE(editor().hasFocus());
}

}  // namespace
}  // namespace dravik

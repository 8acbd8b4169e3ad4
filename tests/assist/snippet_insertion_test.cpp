/*
 * Runs the snippet commands on an open document and checks text, caret, modified flag and undo
 * stack together. mnusnippet_click either replaces the word before the caret at once or answers
 * with the names to choose from; insert_chosen_snippet then puts the chosen snippet in place of
 * the selection. Each insertion leaves one undo record, and undoing works only while the records
 * fit the text as it stands, newest first.
 */
#include "assist/snippet_insertion.h"

#include <gtest/gtest.h>

#include "editor/document_fixture.h"
#include "editor/undo_commands.h"

namespace dravik {
namespace {

using action = snippet_expansion::action;

class snippet_insertion : public testing::document_fixture {
protected:
    void SetUp() override {
        document_fixture::SetUp();
        folder.write("snippets/hvws_tbl", "<table></table>");
        start();
    }
    // A new document holding `text` with the caret at its end, as if just saved.
    void open_text(const std::string& text) {
        new_document(text);
        shown.set_selection({text.size(), 0});
        // Cleared by hand after the set-up, so a flag found set later comes from what the test
        // did.
        documents->shown_document()->modified_without_save = false;
    }
    const std::vector<clsundo>& undo_stack() { return documents->shown_document()->UNDOSTACK; }

    // The folder belongs to the base class, which is constructed before this member, so its path
    // is ready here.
    snippet_store store{folder.path()};
};

TEST_F(snippet_insertion, word_expands_as_one_step_that_undo_takes_back) {
    open_text("x tbl");
    EXPECT_EQ(mnusnippet_click(*documents, store).what, action::insert);
    EXPECT_EQ(shown.text(), "x <table></table>");
    // The caret ends behind the inserted text: 2 bytes of "x " and 15 of the snippet make 17.
    EXPECT_EQ(shown.selection(), (text_range{17, 0}));
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    ASSERT_EQ(undo_stack().size(), 1u);
    // The record holds the text put in, the text taken out, the offset of both and the label of
    // the step.
    EXPECT_EQ(undo_stack()[0], (clsundo{"<table></table>", "tbl", 2, "Insert Code Snippet"}));

    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "x tbl");
}

// The typing is recorded by hand as a step before the expansion. Undo goes back from "x
// <table></table>" to "x tbl" and then to "x ". The older record expects "tbl" at 2, so it fits
// only if the expansion's record has first brought the word back.
TEST_F(snippet_insertion, earlier_steps_still_fit_the_text_after_an_expansion) {
    open_text("x ");
    type_over({2, 0}, "tbl");
    push_undo_record(*documents, clsundo{"tbl", "", 2, "Keypress t"});
    mnusnippet_click(*documents, store);
    undo_last_actions(*documents, 2);
    EXPECT_EQ(shown.text(), "x ");
    EXPECT_TRUE(undo_stack().empty());
    EXPECT_EQ(documents->shown_document()->REDOSTACK.size(), 2u);
}

TEST_F(snippet_insertion, tab_before_the_word_opens_the_list_and_enter_inserts_at_the_caret) {
    open_text("x \ttbl");
    const snippet_expansion plan = mnusnippet_click(*documents, store);
    EXPECT_EQ(plan.what, action::show_list);
    EXPECT_EQ(plan.names, (std::vector<std::string>{"tbl"}));
    EXPECT_EQ(shown.text(), "x \ttbl");
    EXPECT_FALSE(documents->shown_document()->modified_without_save);
    EXPECT_TRUE(undo_stack().empty());

    insert_chosen_snippet(*documents, store, "tbl");
    EXPECT_EQ(shown.text(), "x \ttbl<table></table>") << "the typed word stays";
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    ASSERT_EQ(undo_stack().size(), 1u);
    // Nothing was selected, so the removed text is empty, and the offset 6 is the caret behind "x
    // \ttbl".
    EXPECT_EQ(undo_stack()[0], (clsundo{"<table></table>", "", 6, "Insert Code Snippet"}));
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "x \ttbl");
}

TEST_F(snippet_insertion, chosen_snippet_replaces_the_selection) {
    open_text("a <b>old</b>");
    shown.set_selection({5, 3});
    insert_chosen_snippet(*documents, store, "tbl");
    EXPECT_EQ(shown.text(), "a <b><table></table></b>");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].DelText, "old");
}

// The snippet "tbl" exists, but no blank, CR or LF stands before the word. A choice that cannot be
// read must leave no undo record either, or a later undo would take back a change that never took
// place.
TEST_F(snippet_insertion, nothing_happens_in_the_first_word_or_for_an_unreadable_choice) {
    open_text("tbl");
    EXPECT_EQ(mnusnippet_click(*documents, store).what, action::none);
    insert_chosen_snippet(*documents, store, "missing");
    insert_chosen_snippet(*documents, store, "../tbl");
    EXPECT_EQ(shown.text(), "tbl");
    EXPECT_FALSE(documents->shown_document()->modified_without_save);
    EXPECT_TRUE(undo_stack().empty());
}

// The inserted text is empty, yet the step has to be recorded, since it took out "gone".
TEST_F(snippet_insertion, empty_snippet_removes_the_word_as_one_step) {
    folder.write("snippets/hvws_gone", "");
    open_text("x gone");
    mnusnippet_click(*documents, store);
    EXPECT_EQ(shown.text(), "x ");
    ASSERT_EQ(undo_stack().size(), 1u);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "x gone");
}

TEST_F(snippet_insertion, without_a_document_nothing_is_done) {
    ASSERT_TRUE(documents->close_all_documents(true));
    EXPECT_EQ(mnusnippet_click(*documents, store).what, action::none);
    // This call gives no result to compare; the test shows that it returns with no document open.
    insert_chosen_snippet(*documents, store, "tbl");
}

}  // namespace
}  // namespace dravik

/*
 * Checks the commands that move the tag under the caret past its neighbour, to the right or to the
 * left. The caret is marked with a bar in the page given to open, and must stand inside a tag for
 * a move to happen. A move that changes the text leaves one undo record under the command's
 * caption; a refused one leaves text and records alone.
 */
#include "commands/tag_move_commands.h"

#include <memory>

#include "command_fixture.h"

namespace dravik::testing {
namespace {

struct tag_move_test : command_fixture {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();

    void SetUp() override {
        // The base set-up comes first, because the registration below uses the fixture's commands
        // and documents.
        command_fixture::SetUp();
        register_tag_move_commands(commands, *documents, *dictionary);
    }
};

TEST_F(tag_move_test, move_tag_right_swaps_recolours_and_undoes_in_one_step) {
    open("x<|b>abc</b>y");
    run("mnumoveright_click");
    EXPECT_EQ(text(), "xabc</b><b>y");
    // The caret travels with its tag: it stood one character into the tag at 1, and now stands one
    // into the tag at 8.
    EXPECT_EQ(shown.selection(), (text_range{9, 0}));
    EXPECT_EQ(visible_colourings, 1);
    EXPECT_TRUE(current().modified_without_save);
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].comcaption, "Move Tag Right");
    EXPECT_TRUE(macro_log.empty()) << "no recordable command";

    run("mnuundo1_click");
    EXPECT_EQ(text(), "x<b>abc</b>y");

    // At the end of the text there is nothing to swap with: no change, no record.
    shown.set_selection({9, 0});
    run("mnumoveright_click");
    run("mnumoveright_click");
    EXPECT_EQ(text(), "x<b>abc</b>y");
    EXPECT_TRUE(undo_stack().empty());
    // The refused moves must not clear what can be redone, so the record of the undone move is
    // still there.
    EXPECT_EQ(current().REDOSTACK.size(), 1u);
}

TEST_F(tag_move_test, move_tag_left_records_under_its_caption_and_redoes) {
    open("<i>a</i><|b>c");
    run("mnumoveleft_click");
    EXPECT_EQ(text(), "<i>a<b></i>c");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].comcaption, "Move Tag Left");
    run("mnuundo1_click");
    EXPECT_EQ(text(), "<i>a</i><b>c");
    run("mnuredo_click");
    EXPECT_EQ(text(), "<i>a<b></i>c");
}

TEST_F(tag_move_test, a_caret_in_no_tag_or_no_document_moves_nothing) {
    open("<p>te|xt</p>");
    run("mnumoveleft_click");
    run("mnumoveright_click");
    EXPECT_EQ(text(), "<p>text</p>");
    EXPECT_TRUE(undo_stack().empty());

    documents->close_all_documents(true);
    // Reset so that a colouring done while closing is not counted against the two commands.
    visible_colourings = 0;
    run("mnumoveleft_click");
    run("mnumoveright_click");
    EXPECT_EQ(visible_colourings, 0);
}

}  // namespace
}  // namespace dravik::testing

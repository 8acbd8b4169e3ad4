#include "editor/undo_stacks.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// A document shown in a memory editor, edited the way the system's commands edit: replace the
// selection, then push the record that describes the change.
struct edited_document : ::testing::Test {
    memory_editor shown{"<p>abc</p>"};
    clscodewindow document;

    void edit(text_range range, const std::string& inserted, const std::string& caption) {
        shown.set_selection(range);
        clsundo step{inserted, shown.selected_text(), static_cast<std::int32_t>(range.start), caption};
        shown.replace_selection(inserted);
        push_undo_record(document, step);
    }
    std::vector<std::string> captions(const std::vector<clsundo>& stack) {
        std::vector<std::string> all;
        for (const clsundo& record : stack) all.push_back(record.comcaption);
        return all;
    }
};

TEST_F(edited_document, undo_of_a_typed_character_over_a_selection_brings_the_selection_back) {
    edit({3, 3}, "x", "Keypress x");
    ASSERT_EQ(shown.text(), "<p>x</p>");

    EXPECT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    EXPECT_EQ(shown.selection(), (text_range{6, 0})) << "caret after the put-back text";
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_EQ(captions(document.REDOSTACK), std::vector<std::string>{"Keypress x"});

    EXPECT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>x</p>");
    EXPECT_TRUE(document.REDOSTACK.empty());
    EXPECT_EQ(captions(document.UNDOSTACK), std::vector<std::string>{"Keypress x"});
}

TEST_F(edited_document, undo_and_redo_of_a_deletion_and_of_multibyte_text) {
    edit({2, 1}, "", "Backspace");              // "<pabc</p>"
    edit({3, 0}, "\xC3\xA9\r\n", "Keypress");   // "<paé\r\nbc</p>"
    ASSERT_EQ(shown.text(), "<pa\xC3\xA9\r\nbc</p>");

    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pabc</p>");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pabc</p>");
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pa\xC3\xA9\r\nbc</p>");
}

TEST_F(edited_document, empty_stacks_change_nothing) {
    EXPECT_EQ(undo_last_action(document, shown), history_step::none);
    EXPECT_EQ(redo_last_action(document, shown), history_step::none);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
}

TEST_F(edited_document, the_stack_keeps_the_newest_twenty) {
    for (int n = 1; n <= 21; ++n) edit({0, 0}, "x", std::to_string(n));
    std::vector<std::string> expected;
    for (int n = 2; n <= 21; ++n) expected.push_back(std::to_string(n));
    EXPECT_EQ(captions(document.UNDOSTACK), expected);

    // Undoing all twenty leaves the one change whose record was dropped.
    while (undo_last_action(document, shown) == history_step::applied) {
    }
    EXPECT_EQ(shown.text(), "x<p>abc</p>");
    EXPECT_EQ(document.REDOSTACK.size(), 20u);
}

TEST_F(edited_document, a_new_step_clears_the_redo_stack) {
    edit({3, 3}, "x", "first");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    edit({0, 0}, "y", "second");
    EXPECT_TRUE(document.REDOSTACK.empty());
    EXPECT_EQ(redo_last_action(document, shown), history_step::none);
    EXPECT_EQ(shown.text(), "y<p>abc</p>");
}

// A record that no longer fits the text would corrupt it: it is refused, and since nothing older
// can be trusted either, both stacks go.
TEST_F(edited_document, a_record_that_no_longer_fits_the_text_changes_nothing_and_empties_both_stacks) {
    edit({3, 3}, "x", "first");
    edit({0, 0}, "<!-- -->", "second");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    shown.set_text("<p>ab</p>");  // a rewrite that pushed no record

    EXPECT_EQ(redo_last_action(document, shown), history_step::stale);
    EXPECT_EQ(shown.text(), "<p>ab</p>");
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_TRUE(document.REDOSTACK.empty());

    edit({3, 2}, "qr", "third");
    shown.set_text("<p>w</p>");
    EXPECT_EQ(undo_last_action(document, shown), history_step::stale);
    EXPECT_EQ(shown.text(), "<p>w</p>");
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(edited_document, records_outside_the_text_are_refused) {
    for (std::int32_t start : {-1, 11, 1000}) {
        document.UNDOSTACK.push_back({"", "lost", start, "outside"});
        EXPECT_EQ(undo_last_action(document, shown), history_step::stale) << start;
        EXPECT_EQ(shown.text(), "<p>abc</p>");
    }
    document.UNDOSTACK.push_back({"", "!", 10, "at the end"});
    EXPECT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>!");
}

}  // namespace
}  // namespace dravik

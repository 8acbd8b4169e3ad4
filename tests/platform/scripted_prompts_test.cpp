#include "platform/scripted_prompts.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(scripted_prompts, answers_in_turn_and_records_each_question) {
    scripted_prompts p;
    // Answers are queued in the order in which the questions will come, whatever their kind. The
    // nullopt stands for a file dialog that returns no file.
    p.answer_message(message_answer::yes).answer_input("12").answer_open(std::nullopt).answer_colour(0xFF);
    EXPECT_EQ(p.message_box("Save changes ?", message_buttons::yes_no, message_icon::question, "T"),
              message_answer::yes);
    EXPECT_EQ(p.input_box("Line number", "Go", "1"), "12");
    EXPECT_EQ(p.open_file({"Open", "All|*.*", "", ""}), std::nullopt);
    EXPECT_EQ(p.pick_colour(0), colour_value{0xFF});
    ASSERT_EQ(p.asked().size(), 4u);
    EXPECT_EQ(p.asked()[0].kind, prompt_kind::message);
    EXPECT_EQ(p.asked()[0].text, "Save changes ?");
    EXPECT_EQ(p.asked()[0].buttons, message_buttons::yes_no);
    EXPECT_EQ(p.asked()[0].icon, message_icon::question);
    // The detail field depends on the kind of question: the suggested text for an input box, the
    // filter for a file dialog.
    EXPECT_EQ(p.asked()[1].detail, "1");
    EXPECT_EQ(p.asked()[2].detail, "All|*.*");
    EXPECT_EQ(p.unanswered(), 0u);
}

TEST(scripted_prompts, unscripted_or_mismatched_questions_throw) {
    scripted_prompts p;
    EXPECT_THROW(p.show("oops"), std::logic_error);
    p.answer_input("x");
    EXPECT_THROW(p.show("wrong kind"), std::logic_error);
    // Both failed questions are on record, so a test can still see what was asked after the
    // exception.
    EXPECT_EQ(p.asked().size(), 2u);
    EXPECT_EQ(p.asked()[0].title, program_title);
}

// Every test that reaches a question of the program checks its default: one whose Yes replaces,
// deletes or reloads something and which Enter would answer Yes fails the test that asked it.
TEST(scripted_prompts, a_question_that_may_lose_something_must_not_answer_yes_to_enter) {
    // One question with its buttons; refused tells whether asking it must throw.
    struct question_case {
        const char* text;
        message_buttons buttons;
        bool refused;
    };
    // Pairs with the same text differ only in the default button, which alone decides between
    // refusal and acceptance. "REPLACE" shows that letter case does not matter. The last row
    // mentions deletion but has only an OK button, so it passes.
    const question_case cases[] = {
        {"/site/index.html already exists.\nDo you want to replace it?", message_buttons::yes_no, true},
        {"/site/index.html already exists.\nDo you want to replace it?", message_buttons::yes_no_default_no, false},
        {"Delete the template \"b\"?", message_buttons::ok_cancel, true},
        {"Reload tab 2 (losing its changes)?", message_buttons::yes_no, true},
        {"Reload (losing your changes), Save over it, or Cancel?", message_buttons::yes_no_cancel, true},
        {"Reload (losing your changes), Save over it, or Cancel?", message_buttons::yes_no_cancel_default_cancel, false},
        {"REPLACE x.txt?", message_buttons::yes_all_no_cancel, true},
        {"REPLACE x.txt?", message_buttons::yes_all_no_cancel_default_no, false},
        {"Do you want to remove the file favicon.ico?", message_buttons::yes_no, true},
        {"Do you want to save the changes to a.html ?", message_buttons::yes_no_cancel, false},
        {"The file was deleted.", message_buttons::ok, false},
    };
    for (const question_case& test : cases) {
        SCOPED_TRACE(test.text);
        // A new object for each case keeps the counts below at one question and at most one
        // answer.
        scripted_prompts p;
        p.answer_message(message_answer::no);
        if (test.refused) {
            EXPECT_THROW(p.message_box(test.text, test.buttons, message_icon::question, "T"), std::logic_error);
            // The refusal comes before the answer is taken, so the queued one is still there.
            EXPECT_EQ(p.unanswered(), 1u);
        } else {
            EXPECT_EQ(p.message_box(test.text, test.buttons, message_icon::question, "T"), message_answer::no);
        }
        ASSERT_EQ(p.asked().size(), 1u) << "recorded either way";
    }
}

}  // namespace
}  // namespace dravik

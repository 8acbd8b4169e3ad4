#include "platform/scripted_prompts.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(scripted_prompts, answers_in_turn_and_records_each_question) {
    scripted_prompts p;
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
    EXPECT_EQ(p.asked()[1].detail, "1");
    EXPECT_EQ(p.asked()[2].detail, "All|*.*");
    EXPECT_EQ(p.unanswered(), 0u);
}

TEST(scripted_prompts, unscripted_or_mismatched_questions_throw) {
    scripted_prompts p;
    EXPECT_THROW(p.show("oops"), std::logic_error);
    p.answer_input("x");
    EXPECT_THROW(p.show("wrong kind"), std::logic_error);
    EXPECT_EQ(p.asked().size(), 2u);
    EXPECT_EQ(p.asked()[0].title, program_title);
}

}  // namespace
}  // namespace dravik

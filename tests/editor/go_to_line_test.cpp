/*
 * Checks how a typed answer becomes a line number and how the command moves the caret by it. The
 * answer is scripted first, then the command asks, parses, subtracts one to get a zero-based line
 * index and asks the editor for that line, after which the hooks show the editor and redraw the
 * numbers. Cancel, an answer that is no number and an index outside the 32-bit range end earlier,
 * with the caret and the hook log untouched.
 */
#include "editor/go_to_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/dispatch_parts.h"
#include "shell/menu_table.h"
#include "support/editor_fixtures.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Surrounding blanks, a sign, a fraction and an exponent are taken, but the whole answer must be a
// number: "12a" and "1e" give nothing rather than 12 or 1.
TEST(line_number_answer, numbers_as_the_input_box_takes_them) {
    struct answer_case {
        const char* answer;
        std::optional<double> number;
    };
    const answer_case cases[] = {
        {"12", 12},     {" 12 ", 12},  {"+3", 3},       {"-2", -2},   {"2.5", 2.5},  {".5", 0.5},
        {"7.", 7},      {"1e2", 100},  {"1E+2", 100},   {"0", 0},     {"", {}},      {"  ", {}},
        {"abc", {}},    {"12a", {}},   {"1 2", {}},     {".", {}},    {"e5", {}},    {"1e", {}},
        {"--1", {}},    {"0x10", {}},  {"nan", {}},     {"inf", {}},  {"1.2.3", {}}, {"+", {}},
    };
    for (const answer_case& c : cases) EXPECT_EQ(line_number_answer(c.answer), c.number) << c.answer;
    // A number too large for a double is still a number and becomes infinity, while the typed word
    // "inf" is refused.
    EXPECT_TRUE(std::isinf(*line_number_answer("1e999")));
}

class go_to_line : public ::testing::Test {
protected:
    // The last line has no line end, so the text counts 21 lines and not 22. The caret is put
    // three characters into line index 4, which lets a test tell a caret that stayed from one
    // moved to the start of its own line.
    go_to_line() {
        std::string text;
        for (int line = 1; line <= 20; ++line) text += "line " + std::to_string(line) + "\r\n";
        text += "last";
        ed.set_text(text);  // 21 lines
        ed.set_selection({ed.line_start(4) + 3, 0});
        hooks.show_editor = [this] { calls.push_back("show_editor"); };
        hooks.drawnumbers = [this] { calls.push_back("drawnumbers"); };
    }
    // Queues the answer before running the command, which asks for it at once; an empty optional
    // stands for Cancel.
    void answer(std::optional<std::string> typed) {
        prompts.answer_input(std::move(typed));
        mnugo_to_linenumber_Click(ed, prompts, hooks);
    }

    testing::exact_editor ed;
    scripted_prompts prompts;
    go_to_line_hooks hooks;
    std::vector<std::string> calls;
};

TEST_F(go_to_line, asks_for_the_line_and_puts_the_caret_at_its_start) {
    answer("12");
    ASSERT_EQ(prompts.asked().size(), 1u);
    const asked_prompt& asked = prompts.asked()[0];
    EXPECT_EQ(asked.kind, prompt_kind::input);
    EXPECT_EQ(asked.text, "Enter Line number: ( 1 - 21 )");
    EXPECT_EQ(asked.title, "Go to line with number");
    EXPECT_EQ(asked.detail, "");
    EXPECT_EQ(ed.selection(), (text_range{ed.line_start(11), 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"show_editor", "drawnumbers"}));
}

TEST_F(go_to_line, answers_in_and_out_of_the_text) {
    struct line_case {
        const char* answer;
        std::size_t caret;  // where the caret ends
    };
    const std::size_t before = ed.selection().start;
    // One is subtracted before rounding, and halves go to the even number. Rounding first would
    // send "2.5" to index 1 and "3.5" to index 3, not both to 2. A line past the end still runs
    // both hooks.
    const line_case cases[] = {
        {"1", 0},
        {"21", ed.line_start(20)},
        {"22", before},                 // past the last line: the caret stays
        {"0", ed.line_start(4)},        // line index -1: the start of the caret's own line
        {"-5", ed.line_start(4)},
        {"2.5", ed.line_start(2)},      // 1.5 rounds to the even 2
        {"3.5", ed.line_start(2)},      // 2.5 rounds to the even 2
        {"1e1", ed.line_start(9)},
    };
    for (const line_case& c : cases) {
        // The caret is put back for each case because "0" and "-5" depend on the line it stands
        // in.
        ed.set_selection({before, 0});
        calls.clear();
        answer(c.answer);
        EXPECT_EQ(ed.selection(), (text_range{c.caret, 0})) << c.answer;
        EXPECT_EQ(calls, (std::vector<std::string>{"show_editor", "drawnumbers"})) << c.answer;
    }
}

TEST_F(go_to_line, an_answer_that_is_no_number_is_told_and_changes_nothing) {
    const text_range before = ed.selection();
    for (std::optional<std::string> typed : {std::optional<std::string>("abc"), std::optional<std::string>("")}) {
        // A fresh script empties the list of asked prompts, so the count of two is the question
        // and the message of this round alone.
        prompts = scripted_prompts();
        prompts.answer_input(typed).answer_message(message_answer::ok);
        mnugo_to_linenumber_Click(ed, prompts, hooks);
        ASSERT_EQ(prompts.asked().size(), 2u);
        const asked_prompt& told = prompts.asked()[1];
        EXPECT_EQ(told.text, "Please input a line number");
        EXPECT_EQ(told.icon, message_icon::error);
        EXPECT_EQ(told.buttons, message_buttons::ok);
        EXPECT_EQ(told.title, program_title);
        EXPECT_EQ(ed.selection(), before);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(go_to_line, a_cancelled_question_does_nothing_and_tells_nothing) {
    const text_range before = ed.selection();
    answer(std::nullopt);
    ASSERT_EQ(prompts.asked().size(), 1u) << "no box after the question";
    EXPECT_EQ(prompts.asked()[0].kind, prompt_kind::input);
    EXPECT_EQ(ed.selection(), before);
    EXPECT_TRUE(calls.empty());
}

TEST_F(go_to_line, a_line_beyond_the_32_bit_range_ends_through_the_menu_dispatchers_message) {
    testing::dispatch_parts parts;
    testing::temp_folder folder;
    build_menus(parts.bars, folder.path());
    register_go_to_line_command(parts.commands, ed, parts.prompts, hooks);
    menu_dispatcher dispatcher(parts.bars, parts.services());
    const text_range before = ed.selection();
    // The limits apply to the index after one is subtracted: 2147483649 gives 2147483648, one
    // above the range, and -2147483648 gives -2147483649, one below it. The infinite value fits no
    // integer either. The dispatcher turns the failure into the second prompt, and neither hook
    // has run.
    for (const char* typed : {"2147483649", "-2147483648", "1e999"}) {
        parts.prompts = scripted_prompts();
        parts.prompts.answer_input(typed).answer_message(message_answer::ok);
        menu_bar_model& edit = parts.bars.SmartMenuXP1;
        dispatcher.click(menu_bar_id::SmartMenuXP1, edit.id_at(edit.position_of("mnugo_to_linenumber")));
        ASSERT_EQ(parts.prompts.asked().size(), 2u) << typed;
        EXPECT_EQ(parts.prompts.asked()[1].text, first_bar_error) << typed;
        EXPECT_EQ(ed.selection(), before) << typed;
        EXPECT_TRUE(calls.empty()) << typed;
    }
    // The largest line the range holds is still asked of the editor, which has no such line.
    parts.prompts = scripted_prompts();
    // Index 2147483647 just fits, so no message is scripted. The command is run straight from the
    // registry, without the dispatcher.
    parts.prompts.answer_input("2147483648");
    parts.commands.run("mnugo_to_linenumber_click");
    EXPECT_EQ(ed.selection(), before);
    EXPECT_EQ(calls, (std::vector<std::string>{"show_editor", "drawnumbers"}));
}

}  // namespace
}  // namespace dravik

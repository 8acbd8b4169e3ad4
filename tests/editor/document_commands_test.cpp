/*
 * Runs the registered Close and Close All commands by name against the fixture's open documents
 * and checks which of them put the save question. Answers are queued on ui before a command runs
 * and are used up in order, while ui.asked() goes on growing through a test, so its expected sizes
 * are running totals. The tab count then tells whether a document really went.
 */
#include "editor/document_commands.h"

#include "document_fixture.h"
#include "shell/command_registry.h"

namespace dravik::testing {
namespace {

struct document_commands_test : document_fixture {
    command_registry commands;

    void SetUp() override {
        document_fixture::SetUp();
        start();
        register_document_commands(commands, *documents);
    }
};

TEST_F(document_commands_test, close_and_close_all_offer_each_modified_document_for_saving_first) {
    type_over({0, 0}, "<!-- 1 -->");
    new_document("<p>2</p>");
    type_over({0, 0}, "<!-- 2 -->");
    const std::string question = "Do you want to save the document to a file ? ";
    // Yes, then a save that does not happen: the document stays.
    ui.answer_message(message_answer::yes);
    commands.run("mnuclose_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked().back().text, question);
    EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_cancel) << "the question can be backed out of";
    EXPECT_EQ(saves, std::vector<std::string>{"save as"});
    EXPECT_EQ(tabs.count(), 2);

    // Cancel keeps the document and asks about no other.
    ui.answer_message(message_answer::cancel);
    commands.run("mnucloseall_click");
    EXPECT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(tabs.count(), 2);

    // One No per modified document. The total goes from 2 to 4, because the cancelled run before
    // added a single question and this one adds two.
    ui.answer_message(message_answer::no).answer_message(message_answer::no);
    commands.run("mnucloseall_click");
    EXPECT_EQ(ui.asked().size(), 4u) << "each of the two documents is asked about";
    EXPECT_EQ(ui.asked().back().text, question);
    EXPECT_EQ(tabs.count(), 0);
}

TEST_F(document_commands_test, a_new_page_left_as_it_was_made_closes_without_a_question) {
    new_document("<p>2</p>");
    commands.run("mnuclose_click");
    EXPECT_EQ(tabs.count(), 1) << "the page File > New made";
    commands.run("mnuclose_click");
    EXPECT_EQ(tabs.count(), 0) << "the start page";
    EXPECT_TRUE(ui.asked().empty());

    // Typed into and typed back, it is the same page again; changed, it is asked about.
    new_document("<p>3</p>");
    // type_over takes an offset and the number of characters to replace: {0, 0} puts the x in
    // front and {0, 1} takes that one character out again.
    type_over({0, 0}, "x");
    type_over({0, 1}, "");
    commands.run("mnuclose_click");
    EXPECT_TRUE(ui.asked().empty());
    new_document("<p>4</p>");
    // In "<p>4</p>" the 4 stands at offset 3, so this turns the page into "<p>5</p>", which no
    // longer matches what it was made with.
    type_over({3, 1}, "5");
    ui.answer_message(message_answer::no);
    commands.run("mnuclose_click");
    EXPECT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(tabs.count(), 0);
}

}  // namespace
}  // namespace dravik::testing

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
    new_document("<p>2</p>");
    const std::string question = "Do you want to save the document to a file ? ";
    // Yes, then a save that does not happen: the document stays.
    ui.answer_message(message_answer::yes);
    commands.run("mnuclose_click");
    EXPECT_EQ(ui.asked().back().text, question);
    EXPECT_EQ(saves, std::vector<std::string>{"save as"});
    EXPECT_EQ(tabs.count(), 2);

    ui.answer_message(message_answer::no).answer_message(message_answer::no);
    commands.run("mnucloseall_click");
    EXPECT_EQ(ui.asked().size(), 3u) << "each of the two documents is asked about";
    EXPECT_EQ(ui.asked().back().text, question);
    EXPECT_EQ(tabs.count(), 0);
}

}  // namespace
}  // namespace dravik::testing

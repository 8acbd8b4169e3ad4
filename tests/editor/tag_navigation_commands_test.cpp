/*
 * Runs the tag navigation commands on small marked texts and checks where the caret or selection
 * ends up. The bar in a text marks the caret and is not part of the document, so expected
 * positions count without it. Moving must leave the text and the modified flag alone.
 */
#include "editor/tag_navigation_commands.h"

#include <memory>

#include "editing_fixture.h"

namespace dravik::testing {
namespace {

struct tag_navigation_test : editing_fixture {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();

    void SetUp() override {
        // This override hides the fixture's own set-up, so it has to be called here, before the
        // commands are registered.
        editing_fixture::SetUp();
        register_tag_navigation_commands(commands, *documents, *dictionary);
    }
};

TEST_F(tag_navigation_test, each_command_puts_the_caret_right_after_the_bracket_of_the_tag_found) {
    struct move_case {
        const char* command;
        std::string marked;
        std::size_t caret_after;
    };
    // In "<b>x</b>" the brackets stand at 0 and 4, so a caret after one is at 1 or 5. From 0, next
    // tag passes over the bracket at the caret itself and gives 5.
    const move_case cases[] = {
        {"mnueditnexttag_click", "|<b>x</b>", 5},
        {"mnueditnexttag_click", "<b>x<|/b>", 5},  // none after: the caret stays
        {"mnueditnexttag_click", "<p>a<b>|x</b>", 9},
        {"mnueditprevioustag_click", "<b>x<|/b>", 1},
        {"mnueditprevioustag_click", "<|b>x</b>", 1},  // none before
        {"mnuend_click", "|<b>x</b>", 5},
        {"mnustart_click", "<b>x<|/b>", 1},
        {"mnuend_click", "|<p>text", 0},  // no end tag
        {"mnueditnexttag_click", "|", 0},
        {"mnueditprevioustag_click", "|", 0},
        {"mnuend_click", "<b>x</b>|", 8},
    };
    for (const move_case& c : cases) {
        open(c.marked);
        run(c.command);
        EXPECT_EQ(shown.selection(), (text_range{c.caret_after, 0})) << c.command << " in " << c.marked;
        EXPECT_EQ(shown.text(), doc(c.marked).text);
        EXPECT_FALSE(current().modified_without_save);
    }
}

TEST_F(tag_navigation_test, select_tag_selects_the_element_around_the_caret) {
    open("<p>x<b|r>y</p>");
    run("mnuselecttag_click");
    // The br around the caret is passed over for the enclosing p: 3 + 1 + 4 + 1 + 4 = 13
    // characters.
    EXPECT_EQ(shown.selection(), (text_range{0, 13}));
}

TEST_F(tag_navigation_test, without_a_document_the_commands_do_nothing) {
    documents->close_all_documents(true);
    // Next tag would move the caret to 5 in this text if it worked on the editor without asking
    // for a document.
    shown.set_text("<b>x</b>");  // what the hidden editor holds is no document's
    for (const char* command :
         {"mnueditnexttag_click", "mnueditprevioustag_click", "mnustart_click", "mnuend_click", "mnuselecttag_click"}) {
        run(command);
        EXPECT_EQ(shown.selection(), (text_range{0, 0})) << command;
    }
}

}  // namespace
}  // namespace dravik::testing

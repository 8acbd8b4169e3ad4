/*
 * Checks the two commands that put the attribute values of a whole page into double or single
 * quotes. The new text is compared with the old one, and the span between their common beginning
 * and common end is what gets replaced and recorded, so one undo restores the page and colours
 * outside the span survive. Both commands work on the shown document and do nothing without one.
 */
#include "commands/quote_commands.h"

#include "command_fixture.h"

namespace dravik::testing {
namespace {

struct quote_commands_test : command_fixture {
    void SetUp() override {
        // The base has to be set up first, since registering dereferences documents.
        command_fixture::SetUp();
        register_quote_commands(commands, *documents);
    }
};

TEST_F(quote_commands_test, quoting_is_one_step_that_undoes_to_the_original_bytes) {
    // The | marks the caret and is taken out on opening, so the text to come back to is
    // doc(page).text and not page.
    const std::string page = "<html>\r\n<td width=10 height='20'>x|<a x=>\r\n<p class=\"k\">caf\xC3\xA9</p>";
    const std::string quoted = "<html>\r\n<td width=\"10\" height=\"20\">x<a x=\"\">\r\n<p class=\"k\">caf\xC3\xA9</p>";
    open(page);
    shown.set_selection({10, 5});
    run("mnuquote1_click");
    EXPECT_EQ(text(), quoted);
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
    EXPECT_EQ(visible_colourings, 1);
    EXPECT_TRUE(current().modified_without_save);
    const std::string caption = "Quote with \" attributes";
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot " + caption, "step"}));
    // The record holds the two middles from the common beginning on, nothing of the caret.
    ASSERT_EQ(undo_stack().size(), 1u);
    // The common beginning is "<html>\r\n", 8 bytes, and "<td width=", 10 bytes, so the change
    // starts at 18. It ends before the ">" of the last changed tag.
    EXPECT_EQ(undo_stack()[0], (clsundo{"\"10\" height=\"20\">x<a x=\"\"", "10 height='20'>x<a x=", 18, caption}));

    run("mnuundo1_click");
    EXPECT_EQ(text(), doc(page).text);
    run("mnuredo_click");
    EXPECT_EQ(text(), quoted);
}

TEST_F(quote_commands_test, single_quotes_under_their_own_caption) {
    open("<td width=10 height=\"20\">|");
    run("mnuquote2_click");
    EXPECT_EQ(text(), "<td width='10' height='20'>");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].comcaption, "Quote with ' attributes");
}

TEST_F(quote_commands_test, only_the_changed_span_is_replaced_so_the_rest_keeps_its_colours) {
    open("<b>head</b><i a=1>x</i><b>tail</b>");
    // Styles set by hand on the 11 characters of head and of tail. The two added quotes move the
    // tail from 23 to 25, and its styles have to move along.
    shown.set_style({0, 11}, text_styles::tag(5));
    shown.set_style({23, 11}, text_styles::tag(6));
    run("mnuquote1_click");
    EXPECT_EQ(text(), "<b>head</b><i a=\"1\">x</i><b>tail</b>");
    EXPECT_EQ(shown.styles_in({0, 11}), std::vector<style_number>(11, text_styles::tag(5)));
    EXPECT_EQ(shown.styles_in({25, 11}), std::vector<style_number>(11, text_styles::tag(6)));
}

TEST_F(quote_commands_test, a_text_without_tags_still_gives_one_step_and_one_record) {
    open("plain |text");
    run("mnuquote1_click");
    EXPECT_EQ(text(), "plain text");
    EXPECT_FALSE(current().modified_without_save);
    EXPECT_EQ(macro_log.size(), 2u);
    ASSERT_EQ(undo_stack().size(), 1u);
    // With nothing changed both middles are empty, and the position is 6, where the caret stood,
    // rather than 10, the end of the text.
    EXPECT_EQ(undo_stack()[0], (clsundo{"", "", 6, "Quote with \" attributes"}));
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
}

TEST_F(quote_commands_test, without_a_document_nothing_happens) {
    documents->close_all_documents(true);
    ASSERT_EQ(documents->shown_document(), nullptr);
    // Set back after the closing, so that the check below counts the commands alone.
    visible_colourings = 0;
    run("mnuquote1_click");
    run("mnuquote2_click");
    EXPECT_TRUE(macro_log.empty());
    EXPECT_EQ(visible_colourings, 0);
}

}  // namespace
}  // namespace dravik::testing

/*
 * Covers the inserts that need a value first: a font face or size taken from the menu choice, and
 * a comment or label text asked from the user. In each test a page is opened, a part of it
 * selected and a command run; the text, caret, colouring, undo record and macro log are then
 * compared. The commands differ in these side effects, so the tests set down which insert colours,
 * which remembers its text and what a cancelled prompt leaves behind.
 */
#include "commands/prompted_inserts.h"

#include "command_fixture.h"

namespace dravik::testing {
namespace {

using prompted_inserts_test = command_fixture;

TEST_F(prompted_inserts_test, a_font_list_becomes_the_face_written_as_one_attribute_value) {
    const struct {
        const char* list;
        const char* result;
    } cases[] = {{"Arial, Helvetica", "<font face=\"Arial, Helvetica\">Hello</font>"},
                 {"A \"B\"", "<font face=\"A &quot;B&quot;\">Hello</font>"}};
    for (const auto& c : cases) {
        // The face comes from the caption of the menu item whose number is in font_list, here 3,
        // so the caption has to be set before the command runs. A quote in it is written as
        // &quot;, or it would end the attribute value.
        bars.SmartMenuXP2.set_caption("mnufontlist_font3", c.list);
        font_choice.font_list = 3;
        open("Hello");
        select("Hello");
        run("mnufont_click");
        EXPECT_EQ(text(), c.result) << c.list;
        // "</font>" is 7 characters long, so the caret stands right before it, after the wrapped
        // text.
        EXPECT_EQ(caret(), text().size() - 7) << c.list;
        EXPECT_EQ(coloured, (std::vector<text_range>{{0, text().size()}})) << c.list;
        EXPECT_EQ(item("mnuundo1"), "Before Insert Font") << c.list;
        undo();
        EXPECT_EQ(text(), "Hello") << c.list;
    }
}

TEST_F(prompted_inserts_test, font_size_is_uncoloured_keeps_the_last_insert_and_records_what_it_put_in) {
    font_choice.font_size = 3;
    open("Hello");
    select("Hello");
    // A marker that must still be there afterwards: unlike the font face, the size insert is
    // neither coloured nor remembered as the last insert.
    hand_over.last_inserted_text = "earlier";
    run("mnufontsize_click");
    EXPECT_EQ(text(), "<font size=\"3\">Hello</font>");
    EXPECT_EQ(caret(), text().size() - 7);
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(hand_over.last_inserted_text, "earlier");
    // The record holds the text put in, the text it replaced, the position and the caption, in
    // that order.
    EXPECT_EQ(undo_stack().back(), (clsundo{"<font size=\"3\">Hello</font>", "Hello", 0, "Font Size"}));
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Font Size", "step"}));
    undo();
    EXPECT_EQ(text(), "Hello");
}

TEST_F(prompted_inserts_test, font_size_over_markup_that_begins_like_it_undoes_and_redoes) {
    font_choice.font_size = 2;
    // The selection "<fo" is also how the new markup begins, and the page ends in ">" before and
    // after. The place of the change can't be told from the two texts alone, so the round trip
    // checks that undo and redo still hit the right span.
    open("<fo>");
    select("<fo");
    run("mnufontsize_click");
    const std::string markup = "<font size=\"2\"><fo</font>>";
    EXPECT_EQ(text(), markup);
    undo();
    EXPECT_EQ(text(), "<fo>");
    redo();
    EXPECT_EQ(text(), markup);
}

TEST_F(prompted_inserts_test, the_comment_goes_in_only_with_an_answer) {
    // The typed text goes between "<!-- " and the selected x. Two hyphens in a row are parted by a
    // space, and a final hyphen gets one after it, so that what was typed can't end the comment or
    // join with what follows. Other characters, such as quotes, & and <, stay as typed.
    const struct {
        const char* name;
        std::optional<std::string> answer;  // nothing: the close box
        const char* result;
    } cases[] = {{"ok", "note", "a<!-- notex !-->"},
                 {"a typed end cannot close the comment early", "a --> <b>live</b> --!>",
                  "a<!-- a - -> <b>live</b> - -!>x !-->"},
                 {"a typed opener cannot nest", "<!-- inner-", "a<!-- <!- - inner- x !-->"},
                 {"non-ASCII", "caf\xC3\xA9 \xE2\x80\x94 \"q\" & <", "a<!-- caf\xC3\xA9 \xE2\x80\x94 \"q\" & <x !-->"},
                 {"cancel", "", "ax"},
                 {"close box", std::nullopt, "ax"}};
    for (const auto& c : cases) {
        open("ax");
        select("x");
        hand_over.last_inserted_text = "stale";
        comment_answer = c.answer;
        run("mnucomment_click");
        EXPECT_EQ(text(), c.result) << c.name;
        if (c.answer && !c.answer->empty()) {
            // The closing " !-->" has 5 characters, so the caret is left inside the comment, after
            // the x.
            EXPECT_EQ(caret(), text().size() - 5) << c.name;
            EXPECT_EQ(item("mnuundo1"), "Before Insert Comment") << c.name;
        } else {
            // An empty answer counts as a cancel here, and the macro log stays empty too, whereas
            // a cancelled label still logs its step.
            EXPECT_TRUE(undo_stack().empty()) << c.name;
            EXPECT_TRUE(macro_log.empty()) << c.name;
        }
    }
}

TEST_F(prompted_inserts_test, fieldset_and_label_ask_then_insert_uncoloured) {
    // The fieldset closes its label before the selection, while the plain label keeps the
    // selection inside. In the answer &, < and > are escaped and quotes are not, so a typed
    // "&amp;" becomes "&amp;amp;" and shows as typed. An empty answer is accepted and gives a
    // label without text of its own.
    const struct {
        const char* command;
        const char* caption;
        const char* prompt;
        std::optional<std::string> answer;
        const char* result;
    } cases[] = {
        {"mnuformfieldset_click", "Insert Fieldset", "Enter the Label for the Fieldset", "Name",
         "x<fieldset><label>Name</label>abc</fieldset>y"},
        {"mnuformlabel_click", "Insert Label", "Enter the Label ", "Name", "x<label>Nameabc</label>y"},
        {"mnuformlabel_click", "Insert Label", "Enter the Label ", "", "x<label>abc</label>y"},
        {"mnuformlabel_click", "Insert Label", "Enter the Label ", "<b>R&D</b>",
         "x<label>&lt;b&gt;R&amp;D&lt;/b&gt;abc</label>y"},
        {"mnuformfieldset_click", "Insert Fieldset", "Enter the Label for the Fieldset",
         "</fieldset>\"Caf\xC3\xA9\" &amp;",
         "x<fieldset><label>&lt;/fieldset&gt;\"Caf\xC3\xA9\" &amp;amp;</label>abc</fieldset>y"},
    };
    for (const auto& c : cases) {
        open("xabcy");
        select("abc");
        ui.answer_input(c.answer);
        run(c.command);
        ASSERT_FALSE(ui.asked().empty());
        EXPECT_EQ(ui.asked().back().text, c.prompt) << c.command;
        EXPECT_EQ(ui.asked().back().title, "Enter Label") << c.command;
        EXPECT_EQ(ui.asked().back().detail, "") << c.command;
        EXPECT_EQ(text(), c.result) << c.command;
        // The caret goes behind the whole insert, right before the y, not in front of the closing
        // tag as with the font commands.
        EXPECT_EQ(caret(), text().size() - 1) << c.command;
        EXPECT_TRUE(coloured.empty()) << c.command;
        EXPECT_EQ(focus_count, 0) << c.command;
        // Leaving out the first and last character, x and y, gives exactly what was inserted.
        EXPECT_EQ(hand_over.last_inserted_text, text().substr(1, text().size() - 2)) << c.command;
        EXPECT_EQ(item("mnuundo1"), std::string("Before ") + c.caption) << c.command;
        EXPECT_EQ(macro_log, (std::vector<std::string>{std::string("snapshot ") + c.caption, "step"})) << c.command;
        undo();
        EXPECT_EQ(text(), "xabcy") << c.command;
    }
}

TEST_F(prompted_inserts_test, a_cancelled_label_changes_nothing_but_the_macro_gets_its_empty_step) {
    for (const char* command : {"mnuformfieldset_click", "mnuformlabel_click"}) {
        open("xabcy");
        select("abc");
        ui.answer_input(std::nullopt);
        run(command);
        EXPECT_EQ(text(), "xabcy") << command;
        EXPECT_EQ(shown.selection(), (text_range{1, 3})) << command;
        EXPECT_TRUE(undo_stack().empty()) << command;
        // Two entries, as for a completed insert, although the text, the selection and the undo
        // stack are untouched.
        ASSERT_EQ(macro_log.size(), 2u) << command;
        EXPECT_EQ(macro_log.back(), "step") << command;
    }
}

}  // namespace
}  // namespace dravik::testing

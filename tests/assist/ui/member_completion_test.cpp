// The member lists through the real key handling: a "." typed in the code editor reaches the
// member sources, and what they leave shows in the completion list.
#include "assist/ui/member_completion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../assist_fixtures.h"
#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "editor/editbox_events.h"
#include "editor/ui/editbox_wiring.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using items = std::vector<std::string>;

// Wires a real code editor, its completion list, the member sources and the key event handler
// together as the program does, all on one shown surface. The surface owns the editor and is
// declared before completion, members and events, so those three are destroyed first, while the
// editor they were built on still exists.
class member_completion_test : public ::testing::Test {
protected:
    member_completion_test() {
        // The member initialisers have already run, so sources was built with the tables still
        // unfilled; they have to be filled here, before a test types its first dot.
        init_javascript_tables(tables);
        surface.resize(640, 420);
        editor = new code_editor(&surface);
        editor->setGeometry(20, 20, 600, 380);
        completion = std::make_unique<code_completion>(
            *editor, surface,
            completion_services{*dictionary, classes, lists, values, editdialog, [](const std::string&) { return QIcon(); },
                                {}, {}, {}},
            switches);
        // The lambdas capture the fixture and look up completion when called, not now. All hooks,
        // including the member ones connected below, are set before the hooks object goes to
        // editbox_events.
        completion_hooks& list = hooks.completion;
        list.list_visible = [this] { return completion->list_visible(); };
        list.place_list_at_caret = [this] { completion->place_at_caret(); };
        list.hide_list_and_explanation = [this] { completion->hide_list_and_explanation(); };
        list.autoc_show_tags = [this] { completion->autoc_show_tags(); };
        // Needs completion to exist already, because the member lists are shown through it.
        members = std::make_unique<member_completion>(*editor, *completion, sources);
        connect_member_hooks(list, *members);
        events = std::make_unique<editbox_events>(
            editbox_services{*editor, switches, *dictionary, values, lists, prompts}, hooks);
        connect_editbox_events(*editor, *events);
        surface.show();
        QApplication::setActiveWindow(&surface);
        // Keyboard focus is only given inside an active window, so without this wait the hasFocus
        // checks in the tests could fail at random.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&surface, dravik::testing::hang_limit_ms));
        editor->setFocus();
    }

    void type(const char* text) { QTest::keyClicks(editor, text); }
    // Reads the rows from top to bottom, so tests can check the order as well as the content.
    items listed() const {
        items texts;
        for (int row = 0; row < list().count(); ++row) texts.push_back(list().item(row)->text().toStdString());
        return texts;
    }
    completion_list& list() const { return completion->autoclv(); }

    js_member_tables tables;
    script_member_sources sources{tables, testing::shipped_program_folder()};
    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
    attribute_classes classes{std::string(DRAVIK_TEST_DATA) + "/assist"};
    tag_attribute_lists lists;
    completion_values values;
    scripted_prompts prompts;
    common_file_dialog editdialog{prompts};
    editor_switches switches;
    editbox_hooks hooks;

    QWidget surface;
    code_editor* editor;
    std::unique_ptr<code_completion> completion;
    std::unique_ptr<member_completion> members;
    std::unique_ptr<editbox_events> events;
};

TEST_F(member_completion_test, window_dot_lists_the_builtin_members_with_the_focus) {
    type("x = ");  // the "=" opens the value list, state 3
    // Puts the mode on a value other than the expected one, so the last check passes only if
    // typing the member access sets script_members.
    completion->set_autocomplete_mode(completion_modes::tag_names);
    type("window.");
    EXPECT_EQ(editor->text(), "x = window.");
    ASSERT_TRUE(list().isVisible());
    EXPECT_TRUE(list().hasFocus());
    // Count, first row and last row together pin the list; a member added for window changes the
    // count.
    EXPECT_EQ(listed().size(), 16u);
    EXPECT_EQ(listed().front(), "alert(\"\")");
    EXPECT_EQ(listed().back(), "window");
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::script_members) << "a member list inserts as members";
}

TEST_F(member_completion_test, script_file_object_shows_without_taking_the_focus) {
    type(" Math.");
    ASSERT_TRUE(list().isVisible());
    // Unlike the window list above, this one leaves the focus in the editor, so typing can go on
    // while the list shows.
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(listed().front(), "abs(x)");
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::script_members);
    // One explanation belongs to each listed row, so the two lengths must stay equal.
    EXPECT_EQ(members->member_explanations().size(), listed().size());
}

TEST_F(member_completion_test, document_chain_follows_the_type_map) {
    type(" document.");
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::document_members);
    EXPECT_EQ(listed().front(), "title");
    // Escape gives the focus back but leaves the text alone, so the next keys extend " document."
    // to the chain " document.forms(0)." and the second dot is resolved from the whole chain,
    // index included.
    QTest::keyClick(&list(), Qt::Key_Escape);
    ASSERT_TRUE(editor->hasFocus());

    type("forms(0).");
    EXPECT_EQ(editor->text(), " document.forms(0).");
    ASSERT_TRUE(list().isVisible());
    // The comparison is by order too: the members come in the order of their table, not sorted.
    EXPECT_EQ(listed(), (items{"elements", "length", "name", "action", "method", "enctype", "target", "submit",
                               "reset"}));
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::document_members);
}

TEST_F(member_completion_test, unknown_word_empties_a_shown_list_and_a_dot_at_the_start_is_harmless) {
    // Opens a filled list first, since emptying can only be seen on a list that had rows.
    type("<");
    ASSERT_TRUE(list().isVisible());
    ASSERT_GT(list().count(), 0);
    type("x.");
    EXPECT_TRUE(list().isVisible()) << "the list keeps its visibility";
    EXPECT_EQ(list().count(), 0);

    // With the text gone, the dot has no word in front of it; the list, already empty, must gain
    // no rows.
    editor->set_text("");
    type(".");
    EXPECT_EQ(editor->text(), ".");
    EXPECT_EQ(list().count(), 0);
}

}  // namespace
}  // namespace dravik

// The completion list and the closing of tags in the main window: the shipped dictionary and
// class files, the shown document's undo stack and the preference colours.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>

#include "assist/completion_state.h"
#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"
#include "shell/ui/main_surface.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Drives the completion list and the closing of tags with key events sent to a shown, active main
// window, then reads back the editor's text, the caret and whether the list is visible. A test
// starts with the caret at offset 0 before a line break and a closing html tag, or replaces that
// text through load(). type() and key() send to the editor even while the list is open, so Return
// either takes the current item or breaks the line, and the text afterwards tells which happened.
// undo() goes through the menu action, not a key.
struct completion_in_window : ::testing::Test {
    completion_in_window() {
        window.show();
        QApplication::setActiveWindow(&window);
        // EXPECT rather than ASSERT: googletest's fatal assertions return from the function, which
        // a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
        editor().set_text("\r\n</html>");
        editor().set_selection({0, 0});
        editor().setFocus();
    }

    code_editor& editor() { return window.documents_area().editor(); }
    completion_list& list() { return window.completion().autoclv(); }
    std::string text() { return std::string(editor().text()); }
    void load(const std::string& text, std::size_t caret) {
        editor().set_text(text);
        editor().set_selection({caret, 0});
    }
    QStringList items() {
        QStringList shown;
        for (int row = 0; row < list().count(); ++row) shown << list().item(row)->text();
        return shown;
    }
    void type(const char* keys) { QTest::keyClicks(&editor(), keys); }
    void key(Qt::Key k) { QTest::keyClick(&editor(), k); }
    void undo() {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnuundo1"))->trigger();
    }

    // Members are built in this order and destroyed in reverse: settings needs the temporary
    // folder, and window takes the program folder, prompts and settings, so it has to stay last.
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{program.folder(), prompts, settings};
};

TEST_F(completion_in_window, a_tag_name_completes_and_undo_takes_it_back) {
    type("<bo");
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().currentItem()->text(), QStringLiteral("body"));
    EXPECT_EQ(list().parentWidget(), static_cast<QWidget*>(&window.surface()));
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "<body\r\n</html>");
    EXPECT_FALSE(list().isVisible());
    undo();
    EXPECT_EQ(text(), "<bo\r\n</html>");
}

TEST_F(completion_in_window, an_attribute_of_the_shipped_colour_class_offers_the_colour_chooser) {
    type("<body bg");
    ASSERT_TRUE(list().isVisible());
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "<body bgcolor=\"\"\r\n</html>");
    // Offset 15 lies between the two quotes: "<body " is 6 characters, "bgcolor" brings it to 13,
    // and the equals sign and opening quote to 15. The value can be typed or chosen there at once.
    EXPECT_EQ(editor().selection().start, 15u);
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(list().item(0)->text(), QStringLiteral("<Choose Color>"));
}

TEST_F(completion_in_window, gt_closes_the_tag_and_one_undo_takes_the_closing_back) {
    type("<p>");
    EXPECT_EQ(text(), "<p></p>\r\n</html>");
    EXPECT_EQ(editor().selection().start, 3u);
    // The ">" and the closing tag it brought form one undo step, so a single undo leaves "<p" and
    // not "<p>".
    undo();
    EXPECT_EQ(text(), "<p\r\n</html>");
}

TEST_F(completion_in_window, the_list_takes_the_preference_colours) {
    EXPECT_EQ(list().palette().color(QPalette::Base), to_qcolor(window.preferences().colours().autocomplete_back));
    EXPECT_EQ(window.completion().lbltagexp().palette().color(QPalette::Base),
              to_qcolor(window.preferences().colours().autocomplete_explanation_back));
}

TEST_F(completion_in_window, a_dot_after_a_built_in_object_lists_its_members) {
    type("<script>");
    key(Qt::Key_Return);
    type("window.");
    ASSERT_TRUE(list().isVisible());
    // The comparison covers order as well as content: a member added, dropped or sorted
    // differently fails here.
    EXPECT_EQ(items(), (QStringList{"alert(\"\")", "close()", "confirm(\"\")", "focus()", "open(\"URL\",\"name\")",
                                    "prompt(\"\")", "clearTimeout()", "setTimeout()", "defaultStatus", "frames[]",
                                    "parent", "scroll", "self", "status", "top", "window"}));
}

TEST_F(completion_in_window, a_dot_after_an_object_of_the_script_file_lists_its_members) {
    load("<script>\r\n\r\n</script>", 10);
    type("Math.");
    ASSERT_TRUE(list().isVisible());
    // A lower bound only, so the script file may gain members; it also makes sure that item(0)
    // below exists.
    ASSERT_GE(list().count(), 20);
    EXPECT_EQ(list().item(0)->text(), QStringLiteral("abs(x)"));
    EXPECT_TRUE(items().contains(QStringLiteral("PI")));
}

TEST_F(completion_in_window, a_chosen_member_is_inserted_after_the_dot_whatever_list_came_before) {
    // Each pass plants the mode an earlier list could have left behind, then types a fresh object
    // name. If the insertion relied on that old mode, the member would land in the wrong place or
    // form for some state. Offset 14 is just after "x = ": 10 characters for the script line and
    // its break, then 4.
    for (int state = completion_modes::script_members; state <= completion_modes::tag_closed; ++state) {
        load("<script>\r\nx = \r\n</script>", 14);
        window.completion().set_autocomplete_mode(state);
        type("window.");
        ASSERT_TRUE(list().isVisible()) << state;
        list().setCurrentRow(0);
        // Return goes to the list itself here, unlike key(), which sends it to the editor.
        QTest::keyClick(&list(), Qt::Key_Return);
        EXPECT_EQ(text(), "<script>\r\nx = window.alert(\"\")\r\n</script>") << "state " << state;
    }
}

TEST_F(completion_in_window, the_list_goes_when_the_caret_leaves_the_word_it_was_opened_for) {
    // expected is the text after the caret has left and Return was pressed. "New Page" and its
    // break take 10 characters, so typing "<ta" leaves the caret at 13. Left moves it to 12 and
    // the break splits "<t" from "a"; Home moves it to 10. Right and End have nowhere further to
    // go at the end of the text, yet they must still close the list.
    struct leave_case {
        const char* name;
        std::function<void(completion_in_window&)> leave;
        std::string expected;
    };
    const leave_case cases[] = {
        {"Left", [](completion_in_window& t) { t.key(Qt::Key_Left); }, "New Page\r\n<t\r\na"},
        {"Right", [](completion_in_window& t) { t.key(Qt::Key_Right); }, "New Page\r\n<ta\r\n"},
        {"Home", [](completion_in_window& t) { t.key(Qt::Key_Home); }, "New Page\r\n\r\n<ta"},
        {"End", [](completion_in_window& t) { t.key(Qt::Key_End); }, "New Page\r\n<ta\r\n"},
        {"a click inside \"New Page\"",
         [](completion_in_window& t) {
             // The caret visits offset 3 only to learn where that spot is on screen, then returns
             // to the end of the typed word, so that it is the click that takes it away. Half a
             // line height is added to aim inside the line and not at its edge.
             const std::size_t typed_end = t.editor().selection().start;
             t.editor().set_selection({3, 0});
             const QPoint at = t.editor().caret_point() + QPoint(0, t.editor().line_height() / 2);
             t.editor().set_selection({typed_end, 0});
             QTest::mouseClick(t.editor().viewport(), Qt::LeftButton, {}, at);
         },
         "New\r\n Page\r\n<ta"},
    };
    for (const leave_case& c : cases) {
        load("New Page\r\n", 10);
        type("<ta");
        ASSERT_TRUE(list().isVisible()) << c.name;
        c.leave(*this);
        EXPECT_FALSE(list().isVisible()) << c.name;
        EXPECT_FALSE(window.completion().lbltagexp().isVisible()) << c.name;
        // With the list gone, Return has to act as a plain line break; a completion still pending
        // would replace "<ta" instead.
        key(Qt::Key_Return);
        EXPECT_EQ(text(), c.expected) << c.name << ": a line break at the caret, nothing replaced";
    }
}

TEST_F(completion_in_window, a_tab_switch_takes_the_list_away) {
    open_documents& documents = window.documents_area().documents();
    // The answer is queued before the command runs, because the open command asks for its file
    // while it runs. Tabs count from 1, so the new document is tab 2.
    prompts.answer_open(folder.write("second.html", "<p>second</p>"));
    window.commands().run("mnuopen_click");
    documents.ebtab_TabClick(1);
    load("New Page\r\n", 10);
    type("<ta");
    ASSERT_TRUE(list().isVisible());
    documents.ebtab_TabClick(2);
    EXPECT_FALSE(list().isVisible());
    editor().setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "\r\n<p>second</p>") << "a line break at the second document's caret";
    documents.ebtab_TabClick(1);
    EXPECT_EQ(text(), "New Page\r\n<ta") << "the first document's word stays as typed";
}

TEST_F(completion_in_window, a_space_after_a_tag_name_lists_its_attributes_at_the_end_of_the_text_too) {
    // The caret is placed after the first part, at offset 8, and the second part is whatever
    // follows it. Both cases are needed because looking at the text after the caret must also work
    // where there is none.
    for (const auto& [before, after] : {std::pair{"<body>\r\n", ""}, std::pair{"<body>\r\n", "\r\n</body>"}}) {
        const std::string start = before;
        load(start + after, start.size());
        type("<table ");
        ASSERT_TRUE(list().isVisible()) << (*after ? "in the middle" : "at the end");
        EXPECT_EQ(window.completion().autocomplete_mode(), completion_modes::attribute_names);
        EXPECT_TRUE(items().contains(QStringLiteral("border"))) << (*after ? "in the middle" : "at the end");
    }
}

struct move_case {
    const char* name;
    std::function<void(completion_in_window&)> move;
};

TEST_F(completion_in_window, a_command_that_moves_the_caret_off_the_word_leaves_enter_a_line_break) {
    const move_case moves[] = {
        {"Ctrl+G to line 2",
         [](completion_in_window& t) {
             t.prompts.answer_input("2");
             QTest::keyClick(&t.editor(), Qt::Key_G, Qt::ControlModifier);
         }},
        {"Ctrl+Right to the next tag",
         [](completion_in_window& t) { QTest::keyClick(&t.editor(), Qt::Key_Right, Qt::ControlModifier); }},
        {"Ctrl+Z of the last key",
         [](completion_in_window& t) { QTest::keyClick(&t.editor(), Qt::Key_Z, Qt::ControlModifier); }},
    };
    for (const move_case& m : moves) {
        SCOPED_TRACE(m.name);
        load("x\r\n<p>ab</p>", 1);
        type("<ta");
        ASSERT_TRUE(list().isVisible()) << "the tag list is open for <ta";
        m.move(*this);
        const std::size_t caret = editor().selection().start;
        // One character, then "<ta", puts the caret at 4. A command that left it there would make
        // the rest of the case prove nothing.
        ASSERT_NE(caret, 4u) << "the caret moved";
        std::string expected = text();
        expected.insert(caret, "\r\n");
        key(Qt::Key_Return);
        EXPECT_EQ(text(), expected);
        EXPECT_EQ(text().find("table"), std::string::npos);
        EXPECT_FALSE(list().isVisible());
    }
}

TEST_F(completion_in_window, backspace_inside_the_word_keeps_the_list_and_enter_takes_the_item) {
    load("x\r\n", 1);
    type("<tab");
    ASSERT_TRUE(list().isVisible());
    key(Qt::Key_Backspace);
    EXPECT_TRUE(list().isVisible()) << "the caret is still in the word";
    key(Qt::Key_Return);
    // Backspace leaves "<ta", and Return completes that shorter word. Only the first 7 characters
    // are compared, "x" and the 6 of "<table", so what follows the name is left open.
    EXPECT_EQ(text().substr(0, 7), "x<table");
}

}  // namespace
}  // namespace dravik

// The completion list over the real code editor: filling, placing, the list's keys, acceptance
// with its undo record, the choosers behind the special entries, and the automatic closing.
#include "assist/ui/code_completion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <deque>

#include "../assist_fixtures.h"
#include "assist/ui/completion_list.h"
#include "assist/ui/completion_wiring.h"
#include "editor/editbox_events.h"
#include "editor/ui/editbox_wiring.h"
#include "editor/undo_stacks.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/menu_icons.h"
#include "support/editor_fixtures.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using testing::doc;

// The editor on a small window with its key handling and the completion list wired together as
// the main window wires them; the undo steps go to one document record.
class code_completion_test : public ::testing::Test {
protected:
    // Builds from the inside out: the editor first, then the completion that works on it, then the
    // key events whose hooks call that completion. Typed keys and accepted entries both reach
    // record, so their undo steps land on one stack in the order they happened.
    code_completion_test() {
        surface.resize(640, 420);
        editor = new code_editor(&surface);
        editor->setGeometry(20, 20, 600, 380);
        completion_services services{
            *dictionary,
            classes,
            lists,
            values,
            editdialog,
            [](const std::string& key) { return menu_icon(testing::shipped_program_folder(), key); },
            [this] {
                // Answers are used first in, first out, and front() on an empty deque is
                // undefined. A test must queue one answer for each time it opens the colour
                // chooser; an empty string plays the cancelled dialog.
                std::string answer = colour_answers.front();
                colour_answers.pop_front();
                return answer;
            },
            [this] { return document_filename; },
            [this](const merged_edit& step, const std::string& caption) { record(step, caption); },
        };
        completion = std::make_unique<code_completion>(*editor, surface, services, switches);
        editbox_hooks hooks;
        hooks.push_undo_record = [this](const merged_edit& step, const std::string& caption) { record(step, caption); };
        connect_code_completion(hooks.completion, *completion);
        events = std::make_unique<editbox_events>(
            editbox_services{*editor, switches, *dictionary, values, lists, prompts}, std::move(hooks));
        connect_editbox_events(*editor, *events);
        surface.show();
        QApplication::setActiveWindow(&surface);
        // Focus checks and key routing depend on an active window, so the constructor waits for it
        // before giving the editor the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&surface, dravik::testing::hang_limit_ms));
        editor->setFocus();
    }

    void record(const merged_edit& step, const std::string& caption) {
        push_undo_record(document, clsundo{step.inserted, step.removed, static_cast<std::int32_t>(step.start), caption});
    }

    // Starts a test from known text with the caret at the "|" and no undo history. It leaves the
    // completion list, its mode and the other switches as they were; tests that load twice either
    // hide the list first or rely on it still being there.
    void load(std::string_view marked) {
        const auto m = doc(marked);
        editor->set_text(m.text);
        editor->set_selection({static_cast<std::size_t>(m.caret), 0});
        document.UNDOSTACK.clear();
        document.REDOSTACK.clear();
    }

    // The editor's text with "|" at the caret.
    std::string marked() const {
        std::string text(editor->text());
        // With a selection the marker stands at its start, so this text alone can't tell a
        // selection from a bare caret.
        return text.insert(editor->selection().start, "|");
    }

    // Keys typed into the editor.
    void type(const char* keys) { QTest::keyClicks(editor, keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(editor, k, mods); }

    // Gives "(none)" when no row is current, so a failed comparison shows that instead of crashing
    // on a null item.
    std::string selected() const {
        const QListWidgetItem* item = list().currentItem();
        return item ? item->text().toStdString() : std::string("(none)");
    }
    std::vector<std::string> items() const {
        std::vector<std::string> texts;
        for (int row = 0; row < list().count(); ++row) texts.push_back(list().item(row)->text().toStdString());
        return texts;
    }

    completion_list& list() const { return completion->autoclv(); }
    explanation_box& box() const { return completion->lbltagexp(); }
    int tag(std::string_view name) const { return dictionary->findtag(name); }
    int mode() const { return switches.autocomplete_mode; }
    // Takes the newest step off the document's stack and applies it to the editor, so repeated
    // calls walk back one step at a time.
    history_step undo() { return undo_last_action(document, *editor); }

    // Declaration order matters from here down. The services, completion and events keep using
    // these members, and C++ destroys members in reverse, so what is used has to be declared
    // before its users.
    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
    attribute_classes classes{std::string(DRAVIK_TEST_DATA) + "/assist"};
    tag_attribute_lists lists;
    completion_values values;
    editor_switches switches;
    scripted_prompts prompts;
    common_file_dialog editdialog{prompts};
    std::deque<std::string> colour_answers;
    // Chosen files are written relative to this document's folder: /home/u/site/pages/b.html
    // becomes ./pages/b.html.
    std::string document_filename = "/home/u/site/index.html";
    clscodewindow document;

    // Owns the editor as its Qt child. Being declared before completion and events, it goes after
    // them, so neither outlives the editor it works on.
    QWidget surface;
    code_editor* editor;
    std::unique_ptr<code_completion> completion;
    std::unique_ptr<editbox_events> events;
};

TEST_F(code_completion_test, lt_opens_the_list_of_every_tag_in_table_order_below_the_caret) {
    load("<p>x</p>\r\n|\r\n");
    // The list is placed as the key goes down, before the "<" is in.
    const QPoint caret = editor->viewport()->mapTo(&surface, editor->caret_point());
    type("<");
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(mode(), completion_modes::tag_names);
    ASSERT_EQ(list().count(), 97);
    for (int row = 0; row < list().count(); ++row) {
        // Row number and dictionary index are the same, which lets the explanation be looked up by
        // row.
        EXPECT_EQ(list().item(row)->text().toStdString(), dictionary->tag_names[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(list().item(row)->icon().isNull()) << row;
    }
    EXPECT_EQ(selected(), "a");
    EXPECT_EQ(marked(), "<p>x</p>\r\n<|\r\n");
    // Its top is 500 twips below the caret's top; the explanation of the selected tag right below.
    EXPECT_EQ(list().geometry(), QRect(caret.x(), caret.y() + 33, 161, 132));
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().toPlainText(), QString::fromStdString(dictionary->tag_explanations[0]).trimmed());
}

TEST_F(code_completion_test, near_the_bottom_the_list_stands_above_the_caret_line) {
    std::string text;
    // Sixty lines overflow the 380 pixel editor, so scrolling to the caret puts it near the lower
    // edge.
    for (int line = 0; line < 60; ++line) text += "<p>line</p>\r\n";
    load(text + "|");
    editor->ensureCursorVisible();
    const QPoint caret = editor->viewport()->mapTo(&surface, editor->caret_point());
    type("<");
    // Guards the setup: below the caret the list would have to run past the window's bottom. Only
    // then does the next check prove the flip, where the list's height of 132 is taken off the
    // caret's top and the list ends just above the line.
    ASSERT_GT(caret.y() + 33 + 132, surface.height());
    EXPECT_EQ(list().geometry(), QRect(caret.x(), caret.y() - 132, 161, 132));
}

struct narrowing_case {
    const char* typed;
    const char* selected;
};

TEST_F(code_completion_test, the_list_follows_the_typed_word_by_its_longest_matchable_beginning) {
    // When the whole word matches nothing, letters are dropped from its end until some item begins
    // with the rest. "tx" falls back to "t" and selects "table"; "tbodyx" falls back to "tbody".
    // Case is ignored, so "TB" finds "tbody" as well.
    for (const narrowing_case& c : {narrowing_case{"<t", "table"}, narrowing_case{"<tb", "tbody"},
                                    narrowing_case{"<TB", "tbody"}, narrowing_case{"<tx", "table"},
                                    narrowing_case{"<tbodyx", "tbody"}, narrowing_case{"<bo", "body"}}) {
        load("|\r\n");
        type(c.typed);
        EXPECT_TRUE(list().isVisible()) << c.typed;
        EXPECT_EQ(selected(), c.selected) << c.typed;
        completion->hide_list_and_explanation();
    }
}

TEST_F(code_completion_test, a_word_no_item_begins_with_keeps_the_selection) {
    load("|\r\n");
    type("<");
    // Row 5 is neither the first row nor a match for "zz", so a reset to the top would show up as
    // a change.
    list().setCurrentRow(5);
    type("zz");
    EXPECT_EQ(list().currentRow(), 5);
    // Zero is returned when not even the first letter matches, and the current row stays
    // untouched.
    EXPECT_EQ(completion->autocomplete_select_matching_item(0), 0u);
    EXPECT_EQ(list().currentRow(), 5);
}

TEST_F(code_completion_test, enter_accepts_the_tag_name_and_one_undo_takes_it_back) {
    load("x |\r\n");
    type("<bo");
    ASSERT_EQ(selected(), "body");
    // Counted after typing, because the typed keys may have left steps of their own. The
    // difference then belongs to the acceptance alone.
    const std::size_t steps_before = document.UNDOSTACK.size();
    key(Qt::Key_Return);
    EXPECT_EQ(marked(), "x <body|\r\n");
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(switches.skip_next_editor_keyup);  // the Enter's own key-up took it
    EXPECT_TRUE(editor->hasFocus());
    ASSERT_EQ(document.UNDOSTACK.size(), steps_before + 1);
    EXPECT_EQ(undo(), history_step::applied);
    // The step holds the replaced word too, so undo brings back the typed "bo" and not just the
    // "<".
    EXPECT_EQ(marked(), "x <bo|\r\n");
}

TEST_F(code_completion_test, the_key_up_of_an_accepting_key_opens_no_new_list) {
    // "<b" is a known tag: a space released in it would list b's attributes.
    load("|\r\n");
    type("<bo");
    completion->focus_list();
    // Press and release are sent separately because acceptance moves the focus between them: the
    // list gets the press, the editor gets the release. That stray release must use up
    // skip_next_editor_keyup without being treated as a typed space.
    QTest::keyPress(&list(), Qt::Key_Space);
    ASSERT_EQ(marked(), "<body|\r\n");
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyRelease(editor, Qt::Key_Space);
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(switches.skip_next_editor_keyup);

    // Without the acceptance the same release opens b's attribute list.
    load("<b|\r\n");
    // The text was loaded and not typed, so the tag at the caret is set by hand. This second half
    // shows that the skipped release is what kept the list shut above.
    switches.caret_tag_index = tag("b");
    QTest::keyRelease(editor, Qt::Key_Space);
    EXPECT_TRUE(list().isVisible());
}

TEST_F(code_completion_test, space_in_a_tag_lists_its_attributes_and_a_chosen_colour_is_quoted_once) {
    load("|\r\n</html>");
    type("<body");
    key(Qt::Key_Space);
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(mode(), completion_modes::attribute_names);
    const auto& names = dictionary->tag_attribute_names[static_cast<std::size_t>(tag("body"))];
    // The attribute names are a fixed row padded with empty strings, and the list stops at the
    // first empty one.
    const std::vector<std::string> expected(names.begin(), std::find(names.begin(), names.end(), std::string()));
    EXPECT_EQ(items(), expected);

    type("bg");
    ASSERT_EQ(selected(), "bgcolor");
    key(Qt::Key_Return);
    // Accepting an attribute replaces the typed "bg" with the name, an equals sign and a pair of
    // quotes, then puts the caret between the quotes and offers the values straight away.
    EXPECT_EQ(marked(), "<body bgcolor=\"|\"\r\n</html>");
    EXPECT_EQ(editor->style_at(6), text_styles::tag(tag("body")));
    // Offset 6 is the "b" of bgcolor and 15 the closing quote: six characters of "<body ", seven
    // of the name, then "=" at 13 and the quotes at 14 and 15.
    EXPECT_EQ(editor->style_at(15), text_styles::tag(tag("body")));
    EXPECT_EQ(mode(), completion_modes::attribute_values);
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(items(), std::vector<std::string>{"<Choose Color>"});
    // The editor keeps the focus while the list is open, so the next Return goes to the editor and
    // is passed on as an acceptance.
    EXPECT_TRUE(editor->hasFocus());

    colour_answers = {"#FF0000"};
    key(Qt::Key_Return);
    // The quotes already stand around the caret, so the value must slip between them and the caret
    // must step over the closing one. Adding a fresh pair would give doubled quotes.
    EXPECT_EQ(marked(), "<body bgcolor=\"#FF0000\"|\r\n</html>");
    // Offset 15 now holds the "#", the first character of the value.
    EXPECT_EQ(editor->style_at(15), text_styles::attribute_value);
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(editor->hasFocus());
    // Name and value are separate steps. The first undo leaves the empty quotes, the second takes
    // them away with the name and restores the typed "bg".
    EXPECT_EQ(undo(), history_step::applied);
    EXPECT_EQ(marked(), "<body bgcolor=\"|\"\r\n</html>");
    EXPECT_EQ(undo(), history_step::applied);
    EXPECT_EQ(marked(), "<body bg|\r\n</html>");
}

TEST_F(code_completion_test, a_cancelled_colour_chooser_inserts_nothing) {
    load("<body bgcolor=\"|\"\r\n");
    // Opens the value list directly, with no key typed, so the undo stack is still empty when the
    // cancelled chooser is checked.
    completion->autoc_show_values_at_caret();
    ASSERT_EQ(selected(), "<Choose Color>");
    colour_answers = {""};
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(marked(), "<body bgcolor=\"|\"\r\n");
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_FALSE(list().isVisible());
}

TEST_F(code_completion_test, a_value_after_a_typed_equals_sign_gets_both_quotes) {
    load("|\r\n</table>");
    type("<td align=");
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(mode(), completion_modes::attribute_values);
    type("le");
    ASSERT_EQ(selected(), "left");
    key(Qt::Key_Return);
    EXPECT_EQ(marked(), "<td align=\"left\"|\r\n</table>");
    // After a typed "=" there are no quotes to reuse, so both come with the value. They belong to
    // the same record as the removed "le", and one undo therefore brings back the unquoted word.
    EXPECT_EQ(document.UNDOSTACK.back().DelText, "le");
    EXPECT_EQ(document.UNDOSTACK.back().Addtext, "\"left\"");
    EXPECT_EQ(undo(), history_step::applied);
    EXPECT_EQ(marked(), "<td align=le|\r\n</table>");
}

TEST_F(code_completion_test, browse_files_right_after_an_accepted_href_writes_the_address_in_one_pair_of_quotes) {
    load("|\r\n</a>");
    type("<a hr");
    ASSERT_EQ(selected(), "href");
    key(Qt::Key_Return);
    ASSERT_EQ(items(), std::vector<std::string>{"<Browse Files>"});
    prompts.answer_open("/home/u/site/pages/b.html");
    // Down hands the focus from the editor to the list. The Space that follows has to go to the
    // list, where it accepts the entry as Enter does.
    key(Qt::Key_Down);
    ASSERT_TRUE(list().hasFocus());
    QTest::keyClick(&list(), Qt::Key_Space);
    // The quotes were written when href was accepted; the address goes between them and the caret
    // ends up behind the closing one.
    EXPECT_EQ(marked(), "<a href=\"./pages/b.html\"|\r\n</a>");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].detail, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*");
}

TEST_F(code_completion_test, a_cancelled_file_dialog_inserts_nothing) {
    load("<img src=\"|\"\r\n");
    completion->autoc_show_values_at_caret();
    ASSERT_EQ(selected(), "<Browse Files>");
    // An absent answer stands for a cancelled dialog. Neither the text nor the undo stack may
    // change, not even by an empty step.
    prompts.answer_open(std::nullopt);
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(marked(), "<img src=\"|\"\r\n");
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(code_completion_test, browse_images_writes_the_image_address) {
    load("|\r\n");
    type("<input src=");
    ASSERT_EQ(selected(), "<Browse Images>");
    prompts.answer_open("/home/u/site/img/a.gif");
    key(Qt::Key_Return);
    EXPECT_EQ(marked(), "<input src=\"./img/a.gif\"|\r\n");
    // rfind with position 0 can match only at the start, so this checks how the filter begins and
    // leaves the rest of it open.
    EXPECT_EQ(prompts.asked().at(0).detail.rfind("All Images (*.jpg,*.gif,*.jpeg,*.png)|", 0), 0u);
}

TEST_F(code_completion_test, an_empty_list_accepts_nothing_and_keeps_the_typed_word) {
    load("<td align=\"zz|\"\r\n");
    // Emptied first and then shown, the list is visible without a current item. Return is still
    // caught by it: no line break reaches the text, nothing is accepted and the list stays open.
    completion->clear_list();
    completion->show_list();
    key(Qt::Key_Return);
    EXPECT_EQ(marked(), "<td align=\"zz|\"\r\n");
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(code_completion_test, down_in_the_list_shows_the_explanation_directly_below_it) {
    load("|\r\n");
    type("<");
    // The first Down only moves the focus, so "a" stays selected. It takes a second one, sent to
    // the list, to reach "abbr".
    key(Qt::Key_Down);  // into the list
    ASSERT_TRUE(list().hasFocus());
    ASSERT_EQ(selected(), "a");
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_EQ(selected(), "abbr");
    ASSERT_TRUE(box().isVisible());
    // QRect's bottom is the last row inside the rectangle (top + height - 1), so one more pixel
    // makes the box touch the list without overlapping it.
    EXPECT_EQ(box().geometry().topLeft(), list().geometry().bottomLeft() + QPoint(0, 1));
    EXPECT_EQ(box().size(), QSize(265, 81));
    EXPECT_FALSE(dictionary->tag_explanations[1].empty());
    EXPECT_EQ(box().toPlainText(), QString::fromStdString(dictionary->tag_explanations[1]).trimmed());

    // Closes the tag list and returns the focus to the editor, as load does neither.
    QTest::keyClick(&list(), Qt::Key_Escape);
    load("|\r\n</table>");
    type("<td ");
    key(Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    // In attribute mode the explanation is found by tag first and then by row; row 1 is the second
    // attribute of td.
    EXPECT_EQ(box().toPlainText(),
              QString::fromStdString(dictionary->attribute_explanations[static_cast<std::size_t>(tag("td"))][1]).trimmed());
}

TEST_F(code_completion_test, esc_hides_the_list_and_the_box_and_the_editor_takes_the_focus) {
    load("|\r\n");
    type("<");
    key(Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_TRUE(box().isVisible());
    QTest::keyClick(&list(), Qt::Key_Escape);
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(marked(), "<|\r\n");

    // From the editor too, and a space typed there hides both as well.
    type("<b");
    ASSERT_TRUE(box().isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(box().isVisible());
    // The "<" from the first half is still in the text, hence two of them. Escape removes only the
    // list and the box, not what was typed.
    EXPECT_EQ(marked(), "<<b|\r\n");
    type("<b");
    ASSERT_TRUE(box().isVisible());
    key(Qt::Key_Space);
    EXPECT_FALSE(box().isVisible());
}

TEST_F(code_completion_test, a_click_only_selects) {
    load("|\r\n");
    type("<");
    // Remembered before the click: the box goes on showing the first tag's explanation although
    // the selection moves to row 2. The arrow keys behave differently and do update it.
    const QString shown = box().toPlainText();
    const QRect third = list().visualItemRect(list().item(2));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(selected(), dictionary->tag_names[2]);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(box().toPlainText(), shown);
    EXPECT_EQ(marked(), "<|\r\n");
}

struct ctrl_space_case {
    const char* text;
    int mode;
    const char* first_item;
};

TEST_F(code_completion_test, ctrl_space_opens_the_list_the_position_offers) {
    // The character before the caret decides between the last few cases. Directly behind the
    // closing quote the values are offered again, while one space further on it is the attribute
    // names.
    const ctrl_space_case cases[] = {
        {"<p>x|</p>", completion_modes::tag_names, "a"},
        {"<table border|=1>", completion_modes::attribute_names, "summary"},
        {"<body bgcolor=\"#F|F0000\">", completion_modes::attribute_values, "<Choose Color>"},
        {"<body bgcolor=\"#FF0000\"|>", completion_modes::attribute_values, "<Choose Color>"},
        {"<body bgcolor=\"#FF0000\" |>", completion_modes::attribute_names, "onload"},
        {"<td valign=\"top|\">", completion_modes::attribute_values, "top"},
    };
    for (const ctrl_space_case& c : cases) {
        // Set to a mode that none of the cases expects, so a mode left over from the case before
        // can't pass for the right one.
        switches.autocomplete_mode = completion_modes::tag_closed;
        load(c.text);
        key(Qt::Key_Space, Qt::ControlModifier);
        EXPECT_TRUE(list().isVisible()) << c.text;
        EXPECT_EQ(mode(), c.mode) << c.text;
        EXPECT_EQ(selected(), c.first_item) << c.text;
        EXPECT_EQ(std::string(editor->text()), doc(c.text).text) << c.text;  // nothing typed
        completion->hide_list_and_explanation();
    }
}

TEST_F(code_completion_test, ctrl_space_right_behind_a_tag_name_offers_nothing) {
    load("|\r\n");
    // Leaves a filled, visible list in tag mode. The load that follows doesn't touch it, so the
    // empty, hidden list below is the work of Ctrl+Space, which keeps the mode as it was.
    type("<");
    load("<table |");
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(mode(), completion_modes::tag_names);
}

struct closing_case {
    const char* typed;
    const char* after;
};

TEST_F(code_completion_test, gt_closes_a_known_start_tag_and_one_undo_takes_the_whole_closing_back) {
    for (const closing_case& c : {closing_case{"<p", "<p>|</p>"}, closing_case{"<P", "<P>|</p>"},
                                  closing_case{"<table border=1", "<table border=1>|</table>"}}) {
        load("|");
        type(c.typed);
        key(Qt::Key_Greater);
        EXPECT_EQ(marked(), c.after) << c.typed;
        EXPECT_FALSE(list().isVisible()) << c.typed;
        EXPECT_EQ(mode(), completion_modes::tag_closed);
        EXPECT_EQ(undo(), history_step::applied);
        // The typed ">" and the end tag form a single step: from "<p>|</p>" one undo leads to
        // "<p|", not to "<p>|".
        EXPECT_EQ(marked(), std::string(c.typed) + "|") << c.typed;
    }
    load("|");
    type("<p>");
    // Offsets 2 to 6 are the five inserted characters "></p>", which take the style of the tag
    // they close.
    for (std::size_t at = 2; at < 7; ++at) EXPECT_EQ(editor->style_at(at), text_styles::tag(tag("p"))) << at;
}

TEST_F(code_completion_test, gt_after_anything_else_is_typed_as_it_is) {
    for (const char* before : {"<br|", "</p|", "<mytag|", "<!-- x --|", "<p\tclass=x|", "<p>text|", "|<p"}) {
        load(before);
        key(Qt::Key_Greater);
        std::string after = before;
        // Inserting at the marker's own position puts the ">" before the "|", where the caret
        // stands after plain typing.
        after.insert(after.find('|'), ">");
        EXPECT_EQ(marked(), after) << before;
    }
}

TEST_F(code_completion_test, a_closing_bracket_replaces_the_selection) {
    editor->set_text("<pxyz");
    // Start 2 and length 3 select "xyz". The closing is worked out from the "<p" before the
    // selection, and the selected text is replaced in the same undo step.
    editor->set_selection({2, 3});
    key(Qt::Key_Greater);
    EXPECT_EQ(marked(), "<p>|</p>");
    EXPECT_EQ(undo(), history_step::applied);
    EXPECT_EQ(std::string(editor->text()), "<pxyz");
}

TEST_F(code_completion_test, the_list_and_box_take_the_preference_colours) {
    editor_colours colours;
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation,
    // so the expected QColor has its parts swapped round.
    colours.autocomplete_back = 0x0000FF;              // red, as the preference file holds it
    colours.autocomplete_explanation_back = 0xFF0000;  // blue
    completion->set_colours(colours);
    EXPECT_EQ(list().palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box().palette().color(QPalette::Base), QColor(0, 0, 255));
}

}  // namespace
}  // namespace dravik

// The completion list over the real code editor: filling, placing, the list's keys, acceptance
// with its undo record, the choosers behind the special entries, and the automatic closing.
#include "assist/ui/code_completion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <deque>

#include "../assist_fixtures.h"
#include "assist/ui/completion_list.h"
#include "editor/undo_stacks.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/menu_icons.h"
#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

class code_completion_test : public ::testing::Test {
protected:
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
                std::string answer = colour_answers.front();
                colour_answers.pop_front();
                return answer;
            },
            [this] { return document_filename; },
            [this](const clsundo& record) { push_undo_record(document, record); },
        };
        completion = std::make_unique<code_completion>(*editor, surface, services,
                                                       completion_switches{caret_tag_index, skip_next_editor_keyup});
        surface.show();
        QApplication::setActiveWindow(&surface);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&surface));
        editor->setFocus();
    }

    void load(std::string_view marked) {
        const auto m = doc(marked);
        editor->set_text(m.text);
        editor->set_selection({static_cast<std::size_t>(m.caret), 0});
    }

    // The editor's text with "|" at the caret.
    std::string marked() const {
        std::string text(editor->text());
        return text.insert(editor->selection().start, "|");
    }

    // Types `text` at the caret as the editor's own typing would, then lets the list follow it.
    void type(std::string_view text) {
        editor->replace_selection(text);
        completion->autocomplete_select_matching_item(editor->selection().start);
    }

    std::string selected() const {
        const QListWidgetItem* item = list().currentItem();
        return item ? item->text().toStdString() : std::string("(none)");
    }

    completion_list& list() const { return completion->autoclv(); }
    explanation_box& box() const { return completion->lbltagexp(); }
    int tag(std::string_view name) const { return dictionary->findtag(name); }

    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
    attribute_classes classes{std::string(DRAVIK_TEST_DATA) + "/assist"};
    tag_attribute_lists lists;
    completion_values values;
    scripted_prompts prompts;
    common_file_dialog editdialog{prompts};
    std::deque<std::string> colour_answers;
    std::string document_filename = "/home/u/site/index.html";
    clscodewindow document;
    int caret_tag_index = no_tag;
    bool skip_next_editor_keyup = false;

    QWidget surface;
    code_editor* editor;
    std::unique_ptr<code_completion> completion;
};

TEST_F(code_completion_test, the_tag_list_holds_every_tag_in_table_order_below_the_caret) {
    load("<p>x</p>\r\n<|");
    completion->autoc_show_tags();
    ASSERT_TRUE(list().isVisible());
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::tag_names);
    ASSERT_EQ(list().count(), 97);
    for (int row = 0; row < list().count(); ++row) {
        EXPECT_EQ(list().item(row)->text().toStdString(), dictionary->tag_names[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(list().item(row)->icon().isNull()) << row;
    }
    EXPECT_EQ(selected(), "a");

    const QPoint caret = editor->viewport()->mapTo(&surface, editor->caret_point());
    EXPECT_EQ(list().geometry(), QRect(caret.x(), caret.y() + 33, 161, 132));
    EXPECT_FALSE(box().isVisible());
}

TEST_F(code_completion_test, near_the_bottom_the_list_stands_above_the_caret_line) {
    std::string text;
    for (int line = 0; line < 60; ++line) text += "<p>line</p>\r\n";
    load(text + "<|");
    editor->ensureCursorVisible();
    completion->autoc_show_tags();
    const QPoint caret = editor->viewport()->mapTo(&surface, editor->caret_point());
    ASSERT_GT(caret.y() + 33 + 132, surface.height());
    EXPECT_EQ(list().geometry(), QRect(caret.x(), caret.y() - 132, 161, 132));
}

TEST_F(code_completion_test, the_list_follows_the_typed_word_and_accepts_with_one_undo_record) {
    load("x <|");
    completion->autoc_show_tags();
    type("t");
    EXPECT_EQ(selected(), "table");
    type("b");
    EXPECT_EQ(selected(), "tbody");
    type("x");
    EXPECT_EQ(selected(), "tbody");  // "tbx" matches nothing further
    editor->set_text("<TB");
    editor->set_selection({3, 0});
    completion->autocomplete_select_matching_item(3);
    EXPECT_EQ(selected(), "tbody");

    load("x <bo|");
    completion->autocomplete_select_matching_item(editor->selection().start);
    ASSERT_EQ(selected(), "body");
    EXPECT_TRUE(completion->autoclv_KeyPress(13));
    EXPECT_EQ(marked(), "x <body|");
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(skip_next_editor_keyup);
    EXPECT_TRUE(editor->hasFocus());
    ASSERT_EQ(document.UNDOSTACK.size(), 1u);
    EXPECT_EQ(document.UNDOSTACK.back().Addtext, "body");
    EXPECT_EQ(document.UNDOSTACK.back().DelText, "bo");
    EXPECT_EQ(document.UNDOSTACK.back().ebStart, 3);
    EXPECT_EQ(undo_last_action(document, *editor), history_step::applied);
    EXPECT_EQ(std::string(editor->text()), "x <bo");
}

TEST_F(code_completion_test, typing_at_the_start_or_a_word_no_item_begins_with_keeps_the_selection) {
    load("<|");
    completion->autoc_show_tags();
    list().setCurrentRow(5);
    type("zz");
    EXPECT_EQ(list().currentRow(), 5);
    EXPECT_EQ(completion->autocomplete_select_matching_item(0), 0u);
    EXPECT_EQ(list().currentRow(), 5);
}

TEST_F(code_completion_test, an_accepted_attribute_opens_its_value_list_and_a_chosen_colour_is_quoted_once) {
    load("<body |");
    caret_tag_index = tag("body");
    completion->autoc_list_attributes(tag("body"));
    type("bg");
    ASSERT_EQ(selected(), "bgcolor");
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<body bgcolor=\"|\"");
    EXPECT_EQ(editor->style_at(6), text_styles::tag(tag("body")));
    EXPECT_EQ(editor->style_at(15), text_styles::tag(tag("body")));
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::attribute_values);
    ASSERT_TRUE(list().isVisible());
    ASSERT_EQ(list().count(), 1);
    EXPECT_EQ(selected(), "<Choose Color>");
    EXPECT_TRUE(list().hasFocus());

    colour_answers = {"#FF0000"};
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(marked(), "<body bgcolor=\"#FF0000\"|");
    EXPECT_EQ(editor->style_at(15), text_styles::attribute_value);
    EXPECT_FALSE(list().isVisible());
    EXPECT_TRUE(editor->hasFocus());
    ASSERT_EQ(document.UNDOSTACK.size(), 2u);
    EXPECT_EQ(undo_last_action(document, *editor), history_step::applied);
    EXPECT_EQ(std::string(editor->text()), "<body bgcolor=\"\"");
    EXPECT_EQ(undo_last_action(document, *editor), history_step::applied);
    EXPECT_EQ(std::string(editor->text()), "<body bg");
}

TEST_F(code_completion_test, a_cancelled_colour_chooser_inserts_nothing) {
    load("<body bgcolor=\"|\"");
    completion->autoc_show_values_at_caret();
    ASSERT_EQ(selected(), "<Choose Color>");
    colour_answers = {""};
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<body bgcolor=\"|\"");
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_FALSE(list().isVisible());
}

TEST_F(code_completion_test, a_value_after_a_typed_equals_sign_gets_both_quotes) {
    load("<td align=|");
    completion->autoc_show_values(10, tag("td"), "align");
    ASSERT_TRUE(list().isVisible());
    type("le");
    ASSERT_EQ(selected(), "left");
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<td align=\"left\"|");
    ASSERT_EQ(document.UNDOSTACK.size(), 1u);
    EXPECT_EQ(document.UNDOSTACK.back().DelText, "le");
    EXPECT_EQ(document.UNDOSTACK.back().Addtext, "\"left\"");
}

TEST_F(code_completion_test, browse_files_right_after_an_accepted_href_writes_the_address_in_one_pair_of_quotes) {
    load("<a |");
    caret_tag_index = tag("a");
    completion->autoc_list_attributes(tag("a"));
    type("hr");
    ASSERT_EQ(selected(), "href");
    completion->autoclv_KeyPress(32);
    ASSERT_EQ(selected(), "<Browse Files>");
    prompts.answer_open("/home/u/site/pages/b.html");
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_EQ(marked(), "<a href=\"./pages/b.html\"|");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].detail, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*");
}

TEST_F(code_completion_test, a_cancelled_file_dialog_inserts_nothing) {
    load("<img src=\"|\"");
    completion->autoc_show_values_at_caret();
    ASSERT_EQ(selected(), "<Browse Files>");
    prompts.answer_open(std::nullopt);
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<img src=\"|\"");
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(code_completion_test, browse_images_writes_the_image_address) {
    load("<input src=|");
    completion->autoc_show_values(11, tag("input"), "src");
    ASSERT_EQ(selected(), "<Browse Images>");
    prompts.answer_open("/home/u/site/img/a.gif");
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<input src=\"./img/a.gif\"|");
    EXPECT_EQ(prompts.asked().at(0).detail.rfind("All Images (*.jpg,*.gif,*.jpeg,*.png)|", 0), 0u);
}

TEST_F(code_completion_test, an_empty_list_accepts_nothing_and_keeps_the_typed_word) {
    load("<td align=\"zz|\"");
    completion->autoc_show_values(13, tag("td"), "id");  // no values: hidden and empty
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(list().count(), 0);
    completion->autoclv_KeyPress(13);
    EXPECT_EQ(marked(), "<td align=\"zz|\"");
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(code_completion_test, esc_hides_the_list_and_the_box_and_the_editor_takes_the_focus) {
    load("<|");
    completion->autoc_show_tags();
    completion->focus_list();
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_TRUE(box().isVisible());
    QTest::keyClick(&list(), Qt::Key_Escape);
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(marked(), "<|");
}

TEST_F(code_completion_test, down_in_the_list_shows_the_explanation_directly_below_it) {
    load("<|");
    completion->autoc_show_tags();
    completion->focus_list();
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_EQ(selected(), "abbr");
    ASSERT_TRUE(box().isVisible());
    EXPECT_EQ(box().geometry().topLeft(), list().geometry().bottomLeft() + QPoint(0, 1));
    EXPECT_EQ(box().size(), QSize(265, 81));
    EXPECT_EQ(box().toPlainText().toStdString(), dictionary->tag_explanations[1]);
    EXPECT_FALSE(dictionary->tag_explanations[1].empty());

    load("<body |");
    caret_tag_index = tag("body");
    completion->autoc_list_attributes(tag("body"));
    completion->focus_list();
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(box().toPlainText().toStdString(), dictionary->attribute_explanations[static_cast<std::size_t>(tag("body"))][1]);
}

TEST_F(code_completion_test, a_click_only_selects) {
    load("<|");
    completion->autoc_show_tags();
    const QRect third = list().visualItemRect(list().item(2));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(selected(), dictionary->tag_names[2]);
    EXPECT_TRUE(list().isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(marked(), "<|");
}

struct ctrl_space_case {
    const char* text;
    bool shown;
    int mode;
    const char* first_item;
};

TEST_F(code_completion_test, ctrl_space_opens_the_list_the_position_offers) {
    const ctrl_space_case cases[] = {
        {"<p>x|</p>", true, completion_modes::tag_names, "a"},
        {"<table border|=1>", true, completion_modes::attribute_names, "summary"},
        {"<body bgcolor=\"#F|F0000\">", true, completion_modes::attribute_values, "<Choose Color>"},
        {"<body bgcolor=\"#FF0000\"|>", true, completion_modes::attribute_values, "<Choose Color>"},
        {"<body bgcolor=\"#FF0000\" |>", true, completion_modes::attribute_names, "onload"},
        {"<td valign=\"top|\">", true, completion_modes::attribute_values, "top"},
    };
    for (const ctrl_space_case& c : cases) {
        completion->set_autocomplete_mode(completion_modes::tag_closed);
        load(c.text);
        completion->autoc_complete_at_caret();
        EXPECT_EQ(list().isVisible(), c.shown) << c.text;
        EXPECT_EQ(completion->autocomplete_mode(), c.mode) << c.text;
        EXPECT_EQ(selected(), c.first_item) << c.text;
        completion->hide_list();
    }
}

TEST_F(code_completion_test, ctrl_space_right_behind_a_tag_name_offers_nothing) {
    load("<|");
    completion->autoc_show_tags();
    load("<table |");
    completion->autoc_complete_at_caret();
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(completion->autocomplete_mode(), completion_modes::tag_names);
}

TEST_F(code_completion_test, a_closed_start_tag_gets_its_end_tag_in_the_tags_style) {
    load("<P|");
    completion->autoc_show_tags();
    ASSERT_TRUE(completion->auto_close_tag());
    EXPECT_EQ(marked(), "<P>|</p>");
    for (std::size_t at = 2; at < 7; ++at) EXPECT_EQ(editor->style_at(at), text_styles::tag(tag("p"))) << at;
    EXPECT_FALSE(list().isVisible());

    load("<br|");
    EXPECT_FALSE(completion->auto_close_tag());
    EXPECT_EQ(marked(), "<br|");
}

TEST_F(code_completion_test, a_closing_bracket_replaces_the_selection) {
    editor->set_text("<pxyz");
    editor->set_selection({2, 3});
    ASSERT_TRUE(completion->auto_close_tag());
    EXPECT_EQ(marked(), "<p>|</p>");
}

TEST_F(code_completion_test, the_list_and_box_take_the_preference_colours) {
    editor_colours colours;
    colours.autocomplete_back = 0x0000FF;        // red, as the preference file holds it
    colours.autocomplete_explanation_back = 0xFF0000;  // blue
    completion->set_colours(colours);
    EXPECT_EQ(list().palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box().palette().color(QPalette::Base), QColor(0, 0, 255));
}

}  // namespace
}  // namespace dravik

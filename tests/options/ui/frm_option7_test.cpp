// The Custom Tags page inside the options dialog: typing, New, Remove and what Save writes.
#include "options/ui/frm_option7.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "options/ui/options_dialog_fixture.h"
#include "shared/xml_routines.h"
#include "shell/custom_tags.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Works on two levels: copy() gives the dialog's working document as text, which changes while the
// user types, and the file on disk, which changes with Save. boxes() joins the start and end texts
// with a bar so that one comparison covers both.
struct custom_tags_page : testing::options_dialog_fixture {
    // Writes the file with these entries, one a line, and shows the page.
    void show_page_over(const std::string& entries) {
        program.home.write(custom_tags_file_name, "<CustomTags>" + entries + "\n</CustomTags>");
        dialog->choose_page("Custom Tags");
    }
    QListWidget& lines() const { return control<QListWidget>("lst_custom_tags"); }
    QStringList texts() const { return testing::line_texts(lines()); }
    void choose_line(int row) { lines().setCurrentRow(row); }
    // Types into the box after emptying it, key by key, as the user does.
    void type(const char* box, const char* text) {
        QLineEdit& edit = control<QLineEdit>(box);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, QString::fromUtf8(text));
    }
    std::string copy() const { return xml_file_text(dialog->session().TEMP_CUSTOM_TAGS.document); }
    std::string boxes() const {
        return control<QLineEdit>("txt_start").text().toStdString() + "|" + control<QLineEdit>("txt_end").text().toStdString();
    }
};

// The counts leave a gap on purpose. The next new entry must get 8, one above the highest, and not
// 4, one above the number of entries.
constexpr const char* one_two_seven = "\n  <customtag start=\"i\" end=\"i\" count=\"1\"/>"
                                      "\n  <customtag start=\"u\" end=\"u\" count=\"2\"/>"
                                      "\n  <customtag start=\"\" end=\"\" count=\"7\"/>";

TEST_F(custom_tags_page, a_new_tag_is_typed_saved_and_its_menu_rebuilt) {
    show_page_over(one_two_seven);
    dialog->show();
    dialog->activateWindow();
    // A widget can have the keyboard focus only in an active window, and the focus check after New
    // depends on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), dravik::testing::hang_limit_ms));
    EXPECT_EQ(texts(), (QStringList{"i", "u"})) << "an empty start is not listed";
    EXPECT_EQ(lines().currentRow(), 0);
    EXPECT_EQ(boxes(), "i|i");
    press("cmd_add");
    EXPECT_EQ(texts(), (QStringList{"i", "u", ""}));
    EXPECT_EQ(boxes(), "|");
    EXPECT_TRUE(control<QLineEdit>("txt_start").hasFocus());
    type("txt_start", "<b>");
    type("txt_end", "b");
    EXPECT_EQ(texts(), (QStringList{"i", "u", "b"})) << "the line follows the start box";
    press("cmdsave");
    const std::string saved = bytes(custom_tags_file_name);
    // The new entry goes behind the last one in the file, including the entry with the empty start
    // that the page does not list. The typed "<b>" is stored as "b".
    EXPECT_TRUE(saved.ends_with("count=\"7\"/>\n  <customtag start=\"b\" end=\"b\" count=\"8\"/>\n</CustomTags>")) << saved;
    EXPECT_EQ(custom_tag_menus_built, 1);
}

TEST_F(custom_tags_page, brackets_and_blanks_are_stripped_as_typed) {
    show_page_over(one_two_seven);
    type("txt_start", " < b > ");
    // The blanks outside the brackets go and so do the brackets, but the blanks between them stay,
    // so " < b > " ends as " b ".
    EXPECT_EQ(texts().front(), " b ");
    // Only the brackets are taken off here, so the slash remains and "/b" is stored.
    type("txt_end", "</b>");
    EXPECT_NE(copy().find(R"(<customtag start=" b " end="/b" count="1"/>)"), std::string::npos) << copy();
    type("txt_start", "<");
    EXPECT_NE(copy().find(R"(<customtag start="" end="/b" count="1"/>)"), std::string::npos) << copy();
    // A start that becomes empty while typing keeps its line. Leaving out empty starts applies
    // when the file is listed, not to a line being edited.
    EXPECT_EQ(texts().front(), "");
}

TEST_F(custom_tags_page, choosing_lines_and_new_without_typing_change_only_what_new_adds) {
    show_page_over(one_two_seven);
    const std::string before = copy();
    choose_line(1);
    EXPECT_EQ(boxes(), "u|u");
    choose_line(0);
    // Toggling the box after choosing a line is compared together with the choices themselves:
    // none of them may alter the working document.
    control<QCheckBox>("Check1").setChecked(true);
    EXPECT_EQ(copy(), before);
    press("cmd_add");
    // The second New has to see the entry added by the first, which gives the counts 8 and 9 and
    // not 8 twice.
    press("cmd_add");
    EXPECT_EQ(texts(), (QStringList{"i", "u", "", ""}));
    EXPECT_TRUE(copy().ends_with("count=\"7\"/>\n  <customtag start=\"\" end=\"\" count=\"8\"/>\n  "
                                 "<customtag start=\"\" end=\"\" count=\"9\"/>\n</CustomTags>"))
        << copy();
}

TEST_F(custom_tags_page, lines_of_one_text_are_told_apart_and_quotes_are_no_obstacle) {
    // The first two entries share the start text "i", so a line has to be tied to its entry by
    // something other than its text. The counts tell them apart.
    show_page_over("\n  <customtag start=\"i\" end=\"i\" count=\"1\"/>"
                   "\n  <customtag start=\"i\" end=\"em\" count=\"2\"/>"
                   "\n  <customtag start=\"a title=&quot;x&quot;\" end=\"a\" count=\"3\"/>");
    choose_line(1);
    EXPECT_EQ(boxes(), "i|em") << "the second line shows the second entry";
    press("cmd_remove");
    EXPECT_EQ(texts(), (QStringList{"i", "a title=\"x\""}));
    // Removing leaves no line current although lines remain. The boxes still show the old texts,
    // so typing must check for a current line before it stores.
    EXPECT_EQ(lines().currentItem(), nullptr);
    EXPECT_EQ(boxes(), "i|em") << "the boxes keep their texts";
    type("txt_end", "strong");
    EXPECT_EQ(copy().find("strong"), std::string::npos) << "without a line typing stores nothing";
    EXPECT_EQ(copy().find("count=\"2\""), std::string::npos) << "the second entry went";
    EXPECT_NE(copy().find("count=\"1\""), std::string::npos);

    // Row 1 now means the third entry, since the list moved up after the removal. Its count of 3
    // confirms that the right entry is written.
    choose_line(1);
    EXPECT_EQ(boxes(), "a title=\"x\"|a");
    type("txt_start", "<a title=\"y\">");
    // The quotes typed by the user come out as &quot; in the serialised attribute, which keeps the
    // document well formed.
    EXPECT_NE(copy().find(R"(start="a title=&quot;y&quot;" end="a" count="3")"), std::string::npos) << copy();
    press("cmd_remove");
    EXPECT_EQ(texts(), (QStringList{"i"}));
    press("cmd_remove");
    EXPECT_EQ(texts(), (QStringList{"i"})) << "Remove without a line does nothing";
}

TEST_F(custom_tags_page, an_entry_without_a_numeric_count_is_listed_but_never_written) {
    // One entry has no count and the other has "u1". Without a number there is nothing to address
    // the entry by, so typing and Remove leave the document as it was.
    show_page_over("\n  <customtag start=\"i\" end=\"i\"/>\n  <customtag start=\"u\" end=\"u\" count=\"u1\"/>");
    const std::string before = copy();
    EXPECT_EQ(texts(), (QStringList{"i", "u"}));
    choose_line(1);
    type("txt_start", "s");
    press("cmd_remove");
    EXPECT_EQ(copy(), before);
    press("cmd_add");
    // With no numeric count present the highest is taken as 0, so the new entry gets 1.
    EXPECT_NE(copy().find(R"(<customtag start="" end="" count="1"/>)"), std::string::npos) << "New counts only numbers";
}

TEST_F(custom_tags_page, an_unreadable_file_is_told_once_and_left_alone) {
    program.home.write(custom_tags_file_name, "<CustomTags><customtag");
    prompts.answer_message(message_answer::ok);
    dialog->choose_page("Custom Tags");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("customtags.xml"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_TRUE(texts().isEmpty());
    // New is disabled when no document was loaded, as there is nothing to add an entry to.
    EXPECT_FALSE(control<QPushButton>("cmd_add").isEnabled());
    press("cmdsave");
    EXPECT_EQ(prompts.asked().size(), 1u) << "Save does not tell again";
    EXPECT_EQ(bytes(custom_tags_file_name), "<CustomTags><customtag");
    EXPECT_EQ(custom_tag_menus_built, 0);
}

TEST_F(custom_tags_page, the_page_keeps_its_own_light_blue) {
    dialog->choose_page("Custom Tags");
    // The page must have been chosen first, because a page is built at its first choice and page()
    // has no widget to give before that.
    EXPECT_EQ(dialog->page(options_page::custom_tags)->palette().color(QPalette::Window), QColor(232, 239, 255));
    EXPECT_EQ(dialog->page(options_page::custom_tags)->objectName(), QStringLiteral("frm_option7"));
}

}  // namespace
}  // namespace dravik

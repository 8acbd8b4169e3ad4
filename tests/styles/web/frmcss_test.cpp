// The "Insert CSS" dialog over a shown document: the type page's boxes, the pages, and where OK
// puts the rule.
#include "styles/ui/frmcss.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "styles/web/css_dialog_fixture.h"

namespace dravik {
namespace {

using testing::css_dialog;
using testing::titled_page;

TEST_F(css_dialog, opens_on_the_type_page_with_the_list_locked_until_next) {
    auto dialog = open(titled_page);
    EXPECT_EQ(dialog->windowTitle(), "Insert CSS");
    EXPECT_EQ(dialog->shown_page(), "frtype");
    auto& list = child<QTreeWidget>(*dialog, "csslv");
    EXPECT_FALSE(list.isEnabled());
    ASSERT_EQ(list.topLevelItemCount(), 11);
    EXPECT_EQ(list.headerItem()->text(0), "CSS Type");
    EXPECT_EQ(list.topLevelItem(0)->text(0), "CSS Style Type");
    EXPECT_EQ(list.topLevelItem(10)->text(0), "Dimension");
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{false, false, false}));
    auto& tags_list = child<QComboBox>(*dialog, "cmb_type_tag");
    ASSERT_EQ(tags_list.count(), 93);
    EXPECT_EQ(tags_list.itemText(0), "a");
    EXPECT_EQ(tags_list.itemText(92), "var");
    EXPECT_EQ(tags_list.currentIndex(), -1);

    press(*dialog, "cmd_next");
    EXPECT_TRUE(list.isEnabled());
    EXPECT_EQ(dialog->shown_page(), "frbackground");
    EXPECT_TRUE(child<QPushButton>(*dialog, "cmd_next").isHidden());
    list.setCurrentItem(list.topLevelItem(6));
    EXPECT_EQ(dialog->shown_page(), "frtable");
    list.setCurrentItem(list.topLevelItem(0));
    EXPECT_EQ(dialog->shown_page(), "frtype");
}

TEST_F(css_dialog, one_box_at_most_and_typing_or_picking_ticks_its_own) {
    auto dialog = open(titled_page);
    pick_tag(*dialog, "p");
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{false, true, false}));
    child<QLineEdit>(*dialog, "txt_type_selector").setText("div p");
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{true, false, false}));
    child<QLineEdit>(*dialog, "txt_type_custom_class").setText("x");
    child<QLineEdit>(*dialog, "txt_type_custom_class").setText("");
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{false, false, true}));
    child<QCheckBox>(*dialog, "chk_type_custom_class").setChecked(false);
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{false, false, false}));
    child<QCheckBox>(*dialog, "chk_type_tag").setChecked(true);
    EXPECT_EQ(ticks(*dialog), (std::vector<bool>{false, true, false}));
}

TEST_F(css_dialog, ok_puts_a_new_block_after_the_head_and_later_rules_last_in_it) {
    auto dialog = open(titled_page);
    pick_tag(*dialog, "p");
    press(*dialog, "cmdok");
    const std::string block = "\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>";
    std::string expected = titled_page;
    expected.insert(14, block);
    EXPECT_EQ(shown.text(), expected);
    EXPECT_EQ(shown.selection(), (text_range{14 + block.size(), 0}));
    EXPECT_EQ(hand_over.last_inserted_text, block);
    EXPECT_EQ(coloured, (std::vector<std::pair<std::size_t, std::size_t>>{{14, 14 + block.size()}}));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    dialog = open(expected);
    pick_tag(*dialog, "h1");
    press(*dialog, "cmdok");
    expected.insert(expected.find("}\r\n-->") + 1, "\r\nh1 {\r\n\r\n}");
    EXPECT_EQ(shown.text(), expected);
    EXPECT_EQ(hand_over.last_inserted_text, "\r\nh1 {\r\n\r\n}");
}

TEST_F(css_dialog, a_page_without_a_sheet_gets_a_new_block_at_its_head_insertion_point) {
    auto dialog = open("<p>x</p>");
    child<QLineEdit>(*dialog, "txt_type_custom_class").setText("2col");
    press(*dialog, "cmdok");
    EXPECT_EQ(shown.text(), "\r\n<style type=\"text/css\">\r\n<!--\r\n.\\32 col {\r\n\r\n}\r\n-->\r\n</style><p>x</p>");

    dialog = open("<html><head lang=\"x\"></head></html>");
    child<QLineEdit>(*dialog, "txt_type_selector").setText("div p");
    press(*dialog, "cmdok");
    EXPECT_EQ(shown.text(), "<html><head lang=\"x\">\r\n<style type=\"text/css\">\r\n<!--\r\ndiv p {\r\n\r\n}\r\n-->\r\n</style>"
                            "</head></html>");
}

TEST_F(css_dialog, ok_without_a_ticked_box_warns_and_inserts_nothing) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    ui.answer_message(message_answer::ok);
    press(*dialog, "cmdok");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, css_no_type_text);
    EXPECT_EQ(shown.text(), titled_page);
    EXPECT_TRUE(hand_over.last_inserted_text.empty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->shown_page(), "frtype");
}

TEST_F(css_dialog, cancel_and_the_close_box_insert_nothing_and_leave_no_answer) {
    for (const bool close_box : {false, true}) {
        auto dialog = open(titled_page);
        pick_tag(*dialog, "p");
        hand_over.last_inserted_text = "#FF0000";  // as a colour chooser of a page leaves it
        if (close_box)
            dialog->close();
        else
            press(*dialog, "cmdcancel");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(shown.text(), titled_page);
        EXPECT_TRUE(hand_over.last_inserted_text.empty());
        EXPECT_TRUE(coloured.empty());
    }
}

}  // namespace
}  // namespace dravik

// The window in front of the style editor: its tag list, and its OK, which opens the style editor
// untouched; the editor opened that way records its own undo step.
#include "styles/ui/frmprecss.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "commands/ui/dialog_interface.h"
#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "shared/hand_over_values.h"
#include "shared/tag_dictionary.h"
#include "styles/ui/frmcss.h"
#include "styles/ui/style_commands.h"
#include "support/editor_fixtures.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

using testing::titled_page;
const std::string inserted_block = "\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>";

struct pre_dialog : testing::document_fixture {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    hand_over_values hand_over;
    QWidget owner;
    std::unique_ptr<dialog_interface> dialogs;
    std::vector<std::pair<std::size_t, std::size_t>> coloured;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.set_color_syntax_range = [this](std::size_t first, std::size_t last) { coloured.emplace_back(first, last); };
        start();
        shown.set_text(titled_page);
        shown.set_selection({0, 0});
        dialogs = std::make_unique<dialog_interface>(&owner, ui);
        register_style_dialogs(*dialogs, {*documents, hand_over, ui, *tags, folder.path(), [] { return dialog_look{}; }});
    }
    void TearDown() override {
        for (const char* name : {"frmprecss", "frmcss"})
            if (QWidget* open = dialogs->open_window(name)) open->close();
    }
    frmprecss& open_pre_dialog() {
        EXPECT_EQ(dialogs->show("frmprecss", "Insert CSS Style", dialog_showing::modeless), dialog_outcome::shown);
        return *qobject_cast<frmprecss*>(dialogs->open_window("frmprecss"));
    }
    frmcss* style_editor() const { return qobject_cast<frmcss*>(dialogs->open_window("frmcss")); }
    const std::vector<clsundo>& undo_stack() const { return documents->shown_document()->UNDOSTACK; }
};

TEST_F(pre_dialog, lists_every_tag_name_up_to_the_first_empty_slot) {
    frmprecss& window = open_pre_dialog();
    EXPECT_EQ(window.windowTitle(), "Insert CSS Style");
    const auto& list = child<QComboBox>(window, "cmbtaglist");
    ASSERT_EQ(list.count(), 97);
    for (int entry = 0; entry < list.count(); ++entry) EXPECT_FALSE(list.itemText(entry).isEmpty()) << entry;
    EXPECT_EQ(list.itemText(0), "a");
    EXPECT_EQ(list.itemText(92), "var");
    EXPECT_EQ(list.itemText(93), "!--");
    EXPECT_EQ(list.itemText(96), "!--#template#repeat_entry#");
    EXPECT_EQ(child<QRadioButton>(window, "Option1").text(), "Into this Document");
    EXPECT_EQ(child<QRadioButton>(window, "Option2").text(), "As a sepparate Document");

    // The style editor's own Tag list stops before the comment marker.
    child<QPushButton>(window, "cmdok").click();
    ASSERT_NE(style_editor(), nullptr);
    EXPECT_EQ(child<QComboBox>(*style_editor(), "cmb_type_tag").count(), 93);
}

TEST_F(pre_dialog, ok_opens_the_style_editor_untouched_whatever_was_picked) {
    for (const bool picked : {false, true}) {
        frmprecss& window = open_pre_dialog();
        if (picked) {
            testing::choose_entry(child<QComboBox>(window, "cmbtaglist"), "p");
            child<QRadioButton>(window, "Option2").setChecked(true);
        }
        child<QPushButton>(window, "cmdok").click();
        EXPECT_EQ(dialogs->open_window("frmprecss"), nullptr);
        frmcss* editor = style_editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->isModal());
        EXPECT_EQ(editor->shown_page(), "frtype");
        EXPECT_FALSE(child<QTreeWidget>(*editor, "csslv").isEnabled());
        EXPECT_FALSE(child<QPushButton>(*editor, "cmd_next").isHidden());
        for (const char* box : {"chk_type_selector", "chk_type_tag", "chk_type_custom_class"})
            EXPECT_FALSE(child<QCheckBox>(*editor, box).isChecked()) << box;
        EXPECT_EQ(child<QComboBox>(*editor, "cmb_type_tag").currentIndex(), -1);
        EXPECT_TRUE(child<QLineEdit>(*editor, "txt_type_selector").text().isEmpty());
        editor->close();
        EXPECT_EQ(style_editor(), nullptr);
    }
}

TEST_F(pre_dialog, a_second_ok_while_the_editor_is_open_only_brings_it_forward) {
    child<QPushButton>(open_pre_dialog(), "cmdok").click();
    frmcss* first = style_editor();
    ASSERT_NE(first, nullptr);
    child<QLineEdit>(*first, "txt_type_selector").setText("div");
    child<QPushButton>(open_pre_dialog(), "cmdok").click();
    EXPECT_EQ(style_editor(), first);
    EXPECT_EQ(child<QLineEdit>(*first, "txt_type_selector").text(), "div");
}

TEST_F(pre_dialog, cancel_and_the_close_box_only_close) {
    for (const bool close_box : {false, true}) {
        frmprecss& window = open_pre_dialog();
        if (close_box)
            window.close();
        else
            child<QPushButton>(window, "cmdcancel").click();
        EXPECT_EQ(dialogs->open_window("frmprecss"), nullptr);
        EXPECT_EQ(style_editor(), nullptr);
    }
    EXPECT_EQ(shown.text(), titled_page);
    EXPECT_TRUE(undo_stack().empty());
}

TEST_F(pre_dialog, the_editor_it_opens_inserts_colours_and_records_one_undo_step) {
    child<QPushButton>(open_pre_dialog(), "cmdok").click();
    frmcss* editor = style_editor();
    ASSERT_NE(editor, nullptr);
    testing::choose_entry(child<QComboBox>(*editor, "cmb_type_tag"), "p");
    child<QPushButton>(*editor, "cmdok").click();

    std::string expected = titled_page;
    expected.insert(14, inserted_block);
    EXPECT_EQ(shown.text(), expected);
    EXPECT_EQ(hand_over.last_inserted_text, inserted_block);
    EXPECT_EQ(coloured, (std::vector<std::pair<std::size_t, std::size_t>>{{14, 14 + inserted_block.size()}}));
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].comcaption, "Insert CSS Style");
    EXPECT_EQ(undo_stack()[0].ebStart, 14);
    EXPECT_EQ(undo_stack()[0].Addtext, inserted_block);
    EXPECT_TRUE(undo_stack()[0].DelText.empty());

    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), titled_page);
}

TEST_F(pre_dialog, the_editor_it_opens_closes_without_inserting_once_no_document_is_left) {
    child<QPushButton>(open_pre_dialog(), "cmdok").click();
    frmcss* editor = style_editor();
    ASSERT_NE(editor, nullptr);
    testing::choose_entry(child<QComboBox>(*editor, "cmb_type_tag"), "p");
    ASSERT_TRUE(documents->close_all_documents(true));
    child<QPushButton>(*editor, "cmdok").click();
    EXPECT_EQ(style_editor(), nullptr);
    EXPECT_TRUE(hand_over.last_inserted_text.empty());
    EXPECT_TRUE(coloured.empty());
}

TEST_F(pre_dialog, the_editor_opened_without_it_records_nothing_itself) {
    ASSERT_EQ(dialogs->show("frmcss", "Insert CSS", dialog_showing::modeless), dialog_outcome::shown);
    testing::choose_entry(child<QComboBox>(*style_editor(), "cmb_type_tag"), "p");
    child<QPushButton>(*style_editor(), "cmdok").click();
    EXPECT_NE(shown.text(), titled_page);
    EXPECT_TRUE(undo_stack().empty());
}

}  // namespace
}  // namespace dravik

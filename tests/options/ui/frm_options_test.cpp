/*
 * Drives the whole options dialog through its named controls, with scripted answers in place of
 * the colour and message dialogs. Pages are built at their first choice and edit working documents
 * in the dialog's session; Save writes them and runs the callbacks that the fixture counts. The
 * tests follow that path by comparing widgets, session documents, file bytes and modification
 * times. Answers must be queued before the press that asks for them. Cancel, unreadable files, a
 * failed write and Defaults are covered as well.
 */
#include "options/ui/frm_options.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "options/live_area_page.h"
#include "options/ui/colour_button.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/qt_colour.h"
#include "shell/custom_tags.h"
#include "shell/menu_shortcuts.h"
#include "options/ui/options_dialog_fixture.h"

namespace dravik {
namespace {

using testing::options_dialog_fixture;
using testing::read_file_bytes;

TEST_F(options_dialog_fixture, opens_with_the_five_pages_listed_and_the_editor_shown) {
    const QTreeWidget& list = control<QTreeWidget>("lvoptions");
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Option"));
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(0);
    EXPECT_EQ(texts, (QStringList{"Editor", "Syntax coloring", "Preview in browser", "Shortcuts", "Custom Tags"}));
    EXPECT_EQ(list.currentItem()->text(0), QStringLiteral("Editor"));
    ASSERT_NE(dialog->page(options_page::editor), nullptr);
    EXPECT_EQ(dialog->page(options_page::editor)->objectName(), QStringLiteral("frm_option2"));
    // Building late matters for Save too, since a page that was never shown must not have its file
    // written.
    EXPECT_EQ(dialog->page(options_page::syntax_coloring), nullptr) << "a page is built at its first choice";
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
}

TEST_F(options_dialog_fixture, choosing_a_page_again_keeps_what_it_held) {
    dialog->choose_page("Syntax coloring");
    QWidget* syntax = dialog->page(options_page::syntax_coloring);
    choose_group("HTML Form Tags");
    dialog->choose_page("Editor");
    dialog->choose_page("Syntax coloring");
    // Comparing the pointers shows that the page is kept and not rebuilt, which is what preserves
    // the chosen group and its colour.
    EXPECT_EQ(dialog->page(options_page::syntax_coloring), syntax);
    EXPECT_EQ(control<QLineEdit>("txtcolhtext").text(), QStringLiteral("#FF8000"));
    // Names are matched with their exact case, so this one selects nothing and the earlier page
    // stays current.
    dialog->choose_page("syntax coloring");  // not a page
    EXPECT_EQ(control<QTreeWidget>("lvoptions").currentItem()->text(0), QStringLiteral("Syntax coloring"));
}

TEST_F(options_dialog_fixture, a_gutter_colour_is_saved_as_its_number_and_applied) {
    const std::string before = bytes(preference_file_name);
    // The number holds red in its low byte: 1 + 2 * 256 + 3 * 65536 is 197121, the decimal text
    // expected in the file below.
    prompts.answer_colour(0x030201);  // RGB(1, 2, 3)
    press("cmd_gutter_color");
    EXPECT_EQ(control<colour_button>("cmd_gutter_color").colour(), 0x030201u);
    // The button and the working document take the colour at once, but the file has to wait for
    // Save.
    EXPECT_EQ(bytes(preference_file_name), before) << "nothing is written before Save";
    press("cmdsave");

    std::string expected = before;
    // The 35 characters are the attribute name, the equals sign, both quotes and the eight digits
    // of the old number. If the shipped value changes, this length has to follow.
    expected.replace(expected.find("EDITBOX_GUTTER_BACKCOLOR=\"16248552\""), 35, "EDITBOX_GUTTER_BACKCOLOR=\"197121\"");
    EXPECT_EQ(bytes(preference_file_name), expected);
    EXPECT_EQ(preferences_applied, 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(options_dialog_fixture, save_without_a_choice_keeps_the_preferences_as_they_were) {
    const std::string before = bytes(preference_file_name);
    press("cmdsave");
    EXPECT_EQ(bytes(preference_file_name), before);
    // Preferences are applied on Save even when nothing was changed, so the count is 1 although
    // the bytes are the same.
    EXPECT_EQ(preferences_applied, 1);
}

TEST_F(options_dialog_fixture, a_cancelled_colour_changes_nothing) {
    const colour_value before = control<colour_button>("cmd_editorbackcolor").colour();
    // An empty optional stands for a cancelled colour dialog. It must not be taken for colour 0,
    // which is black.
    prompts.answer_colour(std::nullopt);
    press("cmd_editorbackcolor");
    EXPECT_EQ(control<colour_button>("cmd_editorbackcolor").colour(), before);
    // Looks into the session as well, because an unchanged button would not reveal a value already
    // stored for the next Save.
    EXPECT_STREQ(dialog->session().TEMP_EDITOR_PREF.document.first_child().attribute("EDITBOX_BACKCOLOR").value(),
                 "16777215");
}

TEST_F(options_dialog_fixture, a_group_shows_its_colour_and_tags_and_takes_a_new_colour) {
    dialog->choose_page("Syntax coloring");
    QStringList groups;
    for (int i = 0; i < control<QListWidget>("lstcolhtags").count(); ++i)
        groups << control<QListWidget>("lstcolhtags").item(i)->text();
    // The first and last names are enough to show that the sorted list was used; its full content
    // is checked with the syntax groups.
    EXPECT_EQ(groups.front(), QStringLiteral("HTML All Other Tags"));
    EXPECT_EQ(groups.back(), QStringLiteral("HTML Text Tags"));

    choose_group("HTML Form Tags");
    EXPECT_EQ(control<QLineEdit>("txtcolhtext").text(), QStringLiteral("#FF8000"));
    // The text "#FF8000" becomes 0x0080FF, with red moved to the low byte.
    EXPECT_EQ(control<colour_button>("cmdcolhtext").colour(), 0x0080FFu);
    EXPECT_TRUE(control<QLabel>("lblcolhappliesto").text().startsWith(QStringLiteral("form,input,select,")));
    EXPECT_EQ(control<QTextEdit>("txtcolpreview").toPlainText(), QStringLiteral("<form name=\"Form1\"></form>"));

    prompts.answer_colour(0x0000FF);
    press("cmdcolhtext");
    // After a new colour the preview changes to red while the text box goes on showing the old
    // code until a group is chosen again.
    EXPECT_EQ(control<QLineEdit>("txtcolhtext").text(), QStringLiteral("#FF8000")) << "the box is not refreshed";
    EXPECT_EQ(preview_colour_of("<form"), QColor(255, 0, 0));

    const std::string before = bytes(syntax_style_file_name);
    press("cmdsave");
    std::string expected = before;
    // Other groups may use the same colour, so the search for "#FF8000" starts at this group's
    // type element. The 7 is the length of such a colour code.
    const std::size_t form = expected.find("<type>HTML Form Tags</type>");
    expected.replace(expected.find("#FF8000", form), 7, "#FF0000");
    EXPECT_EQ(bytes(syntax_style_file_name), expected);
    EXPECT_EQ(styles_read, 1);
}

TEST_F(options_dialog_fixture, a_new_attribute_value_colour_shows_in_the_other_samples) {
    dialog->choose_page("Syntax coloring");
    choose_group("HTML Attribute Value");
    EXPECT_EQ(control<QTextEdit>("txtcolpreview").toPlainText(), QStringLiteral("<a href=\"http://www.example.com/\">"));
    prompts.answer_colour(0x00FF00);
    press("cmdcolhtext");
    // In this group's sample the quoted value alone is coloured. The text before it has no colour
    // of its own, which reads back as an invalid QColor.
    EXPECT_EQ(preview_colour_of("\"http"), QColor(0, 255, 0));
    EXPECT_EQ(preview_colour_of("<a"), QColor()) << "the rest keeps the box's colour";
    // The new colour is still unsaved here, so the other samples must take the value colour from
    // the working document and not from the file.
    choose_group("HTML Frame Tags");
    EXPECT_EQ(preview_colour_of("\"Top Frame\""), QColor(0, 255, 0));
    EXPECT_EQ(preview_colour_of("\"Main Frame\""), QColor(0, 255, 0));
}

TEST_F(options_dialog_fixture, a_colour_without_a_chosen_group_changes_only_the_button) {
    dialog->choose_page("Syntax coloring");
    prompts.answer_colour(0x0000FF);
    press("cmdcolhtext");
    EXPECT_EQ(control<colour_button>("cmdcolhtext").colour(), 0x0000FFu);
    EXPECT_EQ(control<QTextEdit>("txtcolpreview").toPlainText(), QString());
    // select_node returns an empty node when nothing matches. An equal result proves that no group
    // in the working document took the red.
    EXPECT_EQ(dialog->session().TEMP_XML_COLOR.document.select_node("//textcolor[.='#FF0000']"), pugi::xpath_node());
}

TEST_F(options_dialog_fixture, cancel_writes_nothing_and_a_later_opening_forgets_the_shown_pages) {
    for (const char* name : {preference_file_name, syntax_style_file_name, shortcut_file_name, custom_tags_file_name})
        std::filesystem::last_write_time(path(name), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto style_time = std::filesystem::last_write_time(path(syntax_style_file_name));
    const auto preference_time = std::filesystem::last_write_time(path(preference_file_name));
    const std::string styles = bytes(syntax_style_file_name);
    dialog->choose_page("Syntax coloring");
    choose_group("HTML Form Tags");
    // The answers are used in order: red for the syntax group, then black for the editor
    // background.
    prompts.answer_colour(0x0000FF).answer_colour(0x000000);
    press("cmdcolhtext");
    dialog->choose_page("Editor");
    press("cmd_editorbackcolor");
    press("cmdcancel");
    // Both pages were edited, so these times show that Cancel drops the changes of each one.
    EXPECT_EQ(std::filesystem::last_write_time(path(syntax_style_file_name)), style_time);
    EXPECT_EQ(std::filesystem::last_write_time(path(preference_file_name)), preference_time);
    EXPECT_EQ(preferences_applied, 0);

    dialog = open();
    // In the new dialog the syntax page was not shown, so its file is left untouched and the
    // styles are not read again. The preference file is written regardless, because the Editor
    // page is shown from the start.
    press("cmdsave");
    EXPECT_EQ(bytes(syntax_style_file_name), styles);
    EXPECT_EQ(std::filesystem::last_write_time(path(syntax_style_file_name)), style_time);
    EXPECT_EQ(styles_read, 0);
    EXPECT_NE(std::filesystem::last_write_time(path(preference_file_name)), preference_time);
}

TEST_F(options_dialog_fixture, a_malformed_style_file_is_left_alone_and_named) {
    program.home.write(syntax_style_file_name, "<syntaxcoloring><el>");
    dialog->choose_page("Syntax coloring");
    choose_group("HTML Form Tags");
    // The group names do not come from the broken file, so a group can still be chosen, but there
    // is no entry to fill the controls from.
    EXPECT_EQ(control<QLineEdit>("txtcolhtext").text(), QString()) << "the page shows empty controls";
    prompts.answer_message(message_answer::ok);
    press("cmdsave");
    EXPECT_EQ(bytes(syntax_style_file_name), "<syntaxcoloring><el>");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_NE(prompts.asked().back().text.find("html_syntax_coloring.xml"), std::string::npos);
    // Failing to save the styles does not hold back the preferences, which are still applied once.
    EXPECT_EQ(preferences_applied, 1);
}

TEST_F(options_dialog_fixture, a_read_only_preference_file_is_reported_and_the_dialog_stays) {
    // Stops the test when the mode cannot be set, since the checks below mean nothing if the file
    // stays writable.
    ASSERT_EQ(chmod(path(preference_file_name).c_str(), 0444), 0);
    // The dialog has to be visible before Save, or the check that it stays open would fail for the
    // wrong reason.
    dialog->show();
    prompts.answer_message(message_answer::ok);
    press("cmdsave");
    // The mode is put back before the first ASSERT, which may leave the test early, so the file
    // does not stay read-only.
    chmod(path(preference_file_name).c_str(), 0644);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("pref.xml"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_TRUE(dialog->isVisible()) << "the edits are still there to save again";
}

TEST_F(options_dialog_fixture, defaults_restore_the_factory_files_and_close) {
    // Both files get content that differs from the factory files, so equal bytes afterwards can
    // only come from the restore.
    program.home.write(preference_file_name, "<EDITOR_PREF EDITBOX_BACKCOLOR=\"1\"/>");
    program.home.write(shortcut_file_name, "<menu/>");
    const std::string styles = bytes(syntax_style_file_name);
    dialog->show();
    press("cmd_defaults");
    EXPECT_EQ(bytes(preference_file_name), bytes(factory_preference_file_name));
    EXPECT_EQ(bytes(shortcut_file_name), bytes(factory_shortcut_file_name));
    // Defaults covers the preferences and the shortcuts. The syntax styles are not reset and keep
    // their bytes.
    EXPECT_EQ(bytes(syntax_style_file_name), styles);
    EXPECT_EQ(preferences_applied, 1);
    EXPECT_TRUE(prompts.asked().empty()) << "Defaults asks nothing";
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(options_dialog_fixture, the_live_area_page_shows_the_settings_and_leaves_the_file) {
    // write returns the path of the file, which is then used to set and read its time and bytes.
    const std::string settings = program.home.write(
        misc_configuration_file_name, "<misc_configuration>\n  <live_area>\n    <default>800x600 Maximum Netscape on "
                                      "Windows</default>\n    <custom_width>700</custom_width>\n    "
                                      "<custom_height>500</custom_height>\n  </live_area>\n</misc_configuration>\n");
    // With the time an hour back, a write would be noticed by its time even if it left the bytes
    // the same.
    std::filesystem::last_write_time(settings, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto time = std::filesystem::last_write_time(settings);
    const std::string before = read_file_bytes(settings);
    dialog->choose_page("Live Area");
    ASSERT_NE(dialog->page(options_page::live_area), nullptr);
    const QComboBox& areas = control<QComboBox>("cmbladefla");
    EXPECT_EQ(areas.count(), 33);
    EXPECT_EQ(areas.currentText(), QStringLiteral("800x600 Maximum Netscape on Windows"));
    EXPECT_EQ(control<QSpinBox>("txtlacustomwidth").value(), 700);
    EXPECT_EQ(control<QSpinBox>("txtlacustomheight").value(), 500);
    EXPECT_EQ(read_file_bytes(settings), before);
    EXPECT_EQ(std::filesystem::last_write_time(settings), time);
    // This page can be reached by name although it has no line in the list, so the list stays on
    // Editor.
    EXPECT_EQ(control<QTreeWidget>("lvoptions").currentItem()->text(0), QStringLiteral("Editor")) << "it is not listed";
}

TEST_F(options_dialog_fixture, the_transfer_time_page_offers_four_speeds_none_chosen) {
    dialog->choose_page("Transfer Time");
    QStringList speeds;
    // The radio buttons have no names to look up, so they are collected as children of the page
    // and compared in the order they are found. None may be checked, as no speed is preset.
    for (const QRadioButton* option : dialog->page(options_page::transfer_time)->findChildren<QRadioButton*>()) {
        speeds << option->text();
        EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
    }
    EXPECT_EQ(speeds, (QStringList{"14.4 kbps", "28.8 kbps", "33.6 kbps", "56 kbps"}));
}

}  // namespace
}  // namespace dravik

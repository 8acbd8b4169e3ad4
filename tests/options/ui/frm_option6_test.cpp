// The Shortcuts page inside the options dialog: what a choice stores and what Save writes.
#include "options/ui/frm_option6.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "options/ui/options_dialog_fixture.h"
#include "shell/menu_shortcuts.h"

namespace dravik {
namespace {

// Drives the page through its widgets and compares the shortcut file's bytes afterwards. The
// member before is read while the fixture is being constructed, after the base constructor and
// ahead of SetUp, so it holds the file as it was before the page was used.
struct shortcuts_page : testing::options_dialog_fixture {
    std::string before = bytes(shortcut_file_name);

    void show_page() { dialog->choose_page("Shortcuts"); }
    QStringList texts(const char* list_name) const { return testing::line_texts(control<QListWidget>(list_name)); }
    void choose(const char* list_name, const char* text) {
        testing::choose_line(control<QListWidget>(list_name), QString::fromUtf8(text));
    }
    void pick(const char* combo_name, const char* text) {
        testing::choose_entry(control<QComboBox>(combo_name), QString::fromUtf8(text));
    }
    // Tells an empty entry from no choice at all: the empty entry gives "", while an index below 0
    // gives "(none)". currentText alone could not be relied on for that.
    QString shown(const char* combo_name) const {
        const QComboBox& combo = control<QComboBox>(combo_name);
        return combo.currentIndex() < 0 ? QStringLiteral("(none)") : combo.currentText();
    }
    // The shortcut file with `from` replaced by `to`.
    std::string before_with(const std::string& from, const std::string& to) const {
        std::string expected = before;
        const std::size_t at = expected.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // Calling replace with npos would throw and hide the message above, so a missing text
        // fails the test but returns the file unchanged.
        if (at != std::string::npos) expected.replace(at, from.size(), to);
        return expected;
    }
};

TEST_F(shortcuts_page, a_chosen_shortcut_is_saved_into_its_entry_alone) {
    show_page();
    EXPECT_EQ(texts("lst_header").mid(0, 3), (QStringList{"File", "Edit", "View"}));
    // Commands appear once a header is chosen. Until then the list is empty and both combo boxes
    // have nothing to show.
    EXPECT_TRUE(texts("lst_item").isEmpty());
    EXPECT_EQ(shown("cmb_keymask"), "(none)");
    choose("lst_header", "File");
    EXPECT_EQ(texts("lst_item").mid(0, 3), (QStringList{"New", "Open", "Close"}));
    choose("lst_item", "Save As");
    EXPECT_EQ(shown("cmb_keymask"), "Ctrl + Shift");
    EXPECT_EQ(shown("cmb_key"), "S");
    // Picks the mask that is already shown. It stores 3 again, so the key code, going from 83 to
    // 70, is the one difference in the file.
    pick("cmb_keymask", "Ctrl + Shift");
    pick("cmb_key", "F");
    press("cmdsave");
    EXPECT_EQ(bytes(shortcut_file_name), before_with(R"(caption="Save As" keycode="83" keymask="3")",
                                                     R"(caption="Save As" keycode="70" keymask="3")"));
    EXPECT_EQ(shortcuts_applied, 1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(shortcuts_page, shown_and_saved_without_a_choice_leaves_the_file_byte_for_byte) {
    show_page();
    choose("lst_header", "Edit");
    choose("lst_item", "Copy");
    // Choosing a command fills both combo boxes from the entry. That filling must not count as the
    // user's choice, or moving from Copy to Paste could write values.
    choose("lst_item", "Paste");
    // Typing into a list's box is no choice.
    QTest::keyClicks(control<QComboBox>("cmb_key").lineEdit(), "Q");
    press("cmdsave");
    EXPECT_EQ(bytes(shortcut_file_name), before);
}

TEST_F(shortcuts_page, a_value_the_lists_do_not_offer_shows_no_choice_and_stays) {
    // Builds the file before and after from the same layout, with just the attributes of the two
    // commands varying, so the comparison covers the separator and the blanks as well.
    const auto file = [](const char* seven, const char* comma) {
        return std::string("<Menu1>\n  <menuitem parent=\"\" caption=\"Tools\" keycode=\"0\" keymask=\"0\"/>\n  ") +
               "<menuitem parent=\"Tools\" caption=\"Seven\" " + seven + "/>\n  " +
               "<menuitem parent=\"Tools\" caption=\"\" keycode=\"0\" keymask=\"0\"/>\n  " +
               "<menuitem parent=\"Tools\" caption=\"Comma\" " + comma + "/>\n</Menu1>";
    };
    // The dialog already exists at this point, but the page reads the file when it is shown, so
    // the write has to come before show_page.
    program.home.write(shortcut_file_name, file(R"(keycode="65" keymask="7")", R"(keycode="188" keymask="2")"));
    show_page();
    choose("lst_header", "Tools");
    EXPECT_EQ(texts("lst_item"), (QStringList{"Seven", "Comma"})) << "a separator is listed nowhere";
    choose("lst_item", "Seven");
    EXPECT_EQ(shown("cmb_keymask"), "(none)");
    EXPECT_EQ(shown("cmb_key"), "A");
    // Mask 7 has no entry in the list and shows as no choice. Picking a key stores 38 and must
    // leave that 7 in place instead of replacing it with 0.
    pick("cmb_key", "Up Arrow");
    choose("lst_item", "Comma");
    EXPECT_EQ(shown("cmb_keymask"), "Ctrl");
    EXPECT_EQ(shown("cmb_key"), "(none)");
    // The mirror case: the empty mask entry is a real choice and stores 0, while key code 188,
    // which the list cannot show, stays.
    pick("cmb_keymask", "");
    press("cmdsave");
    EXPECT_EQ(bytes(shortcut_file_name), file(R"(keycode="38" keymask="7")", R"(keycode="188" keymask="0")"));
}

TEST_F(shortcuts_page, after_another_header_choices_store_nothing_until_a_command_is_chosen) {
    show_page();
    choose("lst_header", "File");
    choose("lst_item", "New");
    // Changing the header drops the chosen command. The picks that follow must reach neither New
    // under File nor an entry under Edit.
    choose("lst_header", "Edit");
    pick("cmb_key", "Down Arrow");
    pick("cmb_keymask", "Alt");
    press("cmdsave");
    EXPECT_EQ(bytes(shortcut_file_name), before);
}

TEST_F(shortcuts_page, the_empty_entries_store_zero) {
    show_page();
    choose("lst_header", "File");
    choose("lst_item", "Open");
    // Picking the empty key clears the code from 79 to 0 and leaves the mask at 2, since each list
    // stores its own attribute.
    pick("cmb_key", "");
    press("cmdsave");
    EXPECT_EQ(bytes(shortcut_file_name), before_with(R"(caption="Open" keycode="79" keymask="2")",
                                                     R"(caption="Open" keycode="0" keymask="2")"));
}

TEST_F(shortcuts_page, an_unreadable_file_is_told_once_and_left_alone) {
    program.home.write(shortcut_file_name, "<Menu1><menuitem");
    // The answer is queued before the page is shown because the message comes up while the page
    // loads its file.
    prompts.answer_message(message_answer::ok);
    show_page();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("Menu1.xml"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_TRUE(texts("lst_header").isEmpty());
    press("cmdsave");
    EXPECT_EQ(prompts.asked().size(), 1u) << "Save does not tell again";
    // The broken text has to survive Save, so a document that failed to load is not written back
    // over it.
    EXPECT_EQ(bytes(shortcut_file_name), "<Menu1><menuitem");
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace dravik

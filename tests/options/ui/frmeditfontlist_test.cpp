// Edit Menu Fonts: composing, adding and removing font lists, and what Apply and Cancel store.
#include "options/ui/frmeditfontlist.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "platform/scripted_prompts.h"
#include "shared/ui/font_families.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

// Drives the font list dialog through its named widgets and checks both what its lists show and
// what reaches the settings. A test calls open first: it writes the settings, then builds the
// dialog, and the helpers below it reach into that dialog. One settings file and one menus_loaded
// count serve every dialog a test opens, so the effects of a second open add to those of the
// first. The dialog is declared last and so is destroyed before the settings, prompts and counter
// handed to it.
struct edit_menu_fonts : ::testing::Test {
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    int menus_loaded = 0;
    std::unique_ptr<frmeditfontlist> dialog;

    // The count is given apart from the lists, and as text, so a test can store one that does not
    // match them or is no number. Keys start at 1: lists[0] goes into Font1. Keys left by an
    // earlier open are not removed.
    void open(const std::string& count, const std::vector<std::string>& lists) {
        settings.set("Startup", "Fontcount", count);
        for (std::size_t i = 0; i < lists.size(); ++i) settings.set("Startup", "Font" + std::to_string(i + 1), lists[i]);
        // On a second open the new dialog is built before the assignment destroys the old one.
        dialog = std::make_unique<frmeditfontlist>(
            font_list_dialog_services{settings, prompts, [] { return dialog_look{}; }, [this] { ++menus_loaded; }}, nullptr);
    }
    // Needs an earlier open, since the dialog pointer is empty until then.
    template <typename Control>
    Control& control(const char* name) const {
        return testing::child<Control>(*dialog, name);
    }
    void press(const char* name) { control<QPushButton>(name).click(); }
    QStringList texts(const char* list_name) const { return testing::line_texts(control<QListWidget>(list_name)); }
    void choose(const char* list_name, const QString& text) { testing::choose_line(control<QListWidget>(list_name), text); }
    QString box() const { return control<QLineEdit>("txt_fontlist").text(); }
    // The fallback "(none)" lets a test tell a key that is gone from one stored empty.
    std::string stored(const char* key) const { return settings.get("Startup", key, "(none)"); }
};

// Taking C out of the middle moves D from Font3 to Font2, and the old Font3 must go too. "A,B"
// stays one list although it holds a comma.
TEST_F(edit_menu_fonts, remove_and_apply_renumber_the_stored_lists) {
    open("3", {"A,B", "C", "D"});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Menu Fonts"));
    EXPECT_EQ(texts("lstdisplayed"), (QStringList{"A,B", "C", "D"}));
    EXPECT_EQ(texts("lstnotdisplayed"), installed_font_families());
    choose("lstdisplayed", "C");
    press("cmdnotdisplay");
    press("cmdapply");
    EXPECT_EQ(stored("Fontcount"), "2");
    EXPECT_EQ(stored("Font1"), "A,B");
    EXPECT_EQ(stored("Font2"), "D");
    EXPECT_EQ(stored("Font3"), "(none)");
    EXPECT_EQ(menus_loaded, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(edit_menu_fonts, selected_fonts_join_the_box_and_leave_the_list_until_add_or_clear) {
    open("0", {});
    const QStringList fonts = installed_font_families();
    // Stops the test here, before fonts[1] is read from too short a list.
    ASSERT_GE(fonts.size(), 2) << "the test needs two screen fonts";
    choose("lstnotdisplayed", fonts[0]);
    press("cmd_select");
    choose("lstnotdisplayed", fonts[1]);
    // The signal is sent by hand in place of a real double click, and must do what the Select
    // button does.
    emit control<QListWidget>("lstnotdisplayed").itemDoubleClicked(control<QListWidget>("lstnotdisplayed").currentItem());
    EXPECT_EQ(box(), fonts[0] + "," + fonts[1]);
    EXPECT_FALSE(texts("lstnotdisplayed").contains(fonts[0]));
    EXPECT_FALSE(texts("lstnotdisplayed").contains(fonts[1]));
    press("cmd_select");
    EXPECT_EQ(box(), fonts[0] + "," + fonts[1]) << "Select without a chosen font does nothing";
    press("cmd_clear");
    EXPECT_EQ(box(), QString());
    EXPECT_EQ(texts("lstnotdisplayed"), fonts);

    choose("lstnotdisplayed", fonts[1]);
    press("cmd_select");
    control<QLineEdit>("txt_fontlist").setText(box() + ", serif");
    press("cmd_add");
    EXPECT_EQ(texts("lstdisplayed"), (QStringList{fonts[1] + ", serif"})) << "stored as typed";
    EXPECT_EQ(box(), QString());
    EXPECT_EQ(texts("lstnotdisplayed"), fonts);
    press("cmd_add");
    EXPECT_EQ(texts("lstdisplayed").size(), 1) << "an empty box adds nothing";
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(edit_menu_fonts, a_thirteenth_list_is_refused) {
    std::vector<std::string> eleven;
    for (int n = 1; n <= 11; ++n) eleven.push_back("F" + std::to_string(n));
    open("11", eleven);
    // The twelfth list still fits, and no message is shown for it.
    control<QLineEdit>("txt_fontlist").setText("Twelve");
    press("cmd_add");
    EXPECT_EQ(texts("lstdisplayed").size(), 12);
    EXPECT_TRUE(prompts.asked().empty());
    // Two answers are queued, one for each of the two refused presses below.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::ok);
    control<QLineEdit>("txt_fontlist").setText("Thirteen");
    press("cmd_add");
    // With twelve lists shown even an empty box brings the message, whereas below the limit it
    // adds nothing silently.
    control<QLineEdit>("txt_fontlist").clear();
    press("cmd_add");
    ASSERT_EQ(prompts.asked().size(), 2u) << "also with an empty box";
    EXPECT_EQ(prompts.asked()[0].text, "Error: The maximum amount of font lists displayed on the menu is 12 !");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(prompts.asked()[0].title, program_title);
    EXPECT_EQ(texts("lstdisplayed").size(), 12);
}

// The empty Font2 is skipped on reading, so C, read from Font3, is written back as Font2 and the
// count falls from 3 to 2.
TEST_F(edit_menu_fonts, empty_and_unreadable_stored_lists) {
    open("3", {"A", "", "C"});
    EXPECT_EQ(texts("lstdisplayed"), (QStringList{"A", "C"}));
    press("cmdapply");
    EXPECT_EQ(stored("Fontcount"), "2");
    EXPECT_EQ(stored("Font2"), "C");
    EXPECT_EQ(stored("Font3"), "(none)");

    // A count that is no number reads as no lists, even though Font1 holds one.
    open("abc", {"A"});
    EXPECT_TRUE(texts("lstdisplayed").isEmpty());
    press("cmdapply");
    EXPECT_EQ(stored("Fontcount"), "0");
}

TEST_F(edit_menu_fonts, cancel_and_the_close_box_store_nothing) {
    open("2", {"A", "B"});
    choose("lstdisplayed", "A");
    press("cmdnotdisplay");
    press("cmdcancel");
    open("2", {"A", "B"});
    press("cmdnotdisplay");
    EXPECT_EQ(texts("lstdisplayed").size(), 2) << "Remove without a chosen line does nothing";
    choose("lstdisplayed", "B");
    press("cmdnotdisplay");
    dialog->close();
    EXPECT_EQ(stored("Fontcount"), "2");
    EXPECT_EQ(stored("Font1"), "A");
    EXPECT_EQ(stored("Font2"), "B");
    // The counter runs on across both dialogs, so zero covers Cancel and the close box alike.
    EXPECT_EQ(menus_loaded, 0);
}

}  // namespace
}  // namespace dravik

// The Shortcuts and Custom Tags pages and Edit Menu Fonts as the main window reaches them: what
// their saved changes do to the menus and the page.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "editor/ui/document_area.h"
#include "options/ui/options_commands.h"
#include "platform/ui/code_editor.h"
#include "publish/ftp_windows_fixture.h"
#include "shell/custom_tags.h"
#include "shell/menu_shortcuts.h"
#include "shell/ui/menu_bar_views.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

// Reaches option pages and the menu font editor through the real menu actions and then reads the
// menus, the settings and the files back. The helpers find an action by bar and key, open the
// options dialog on a named page and choose lines in its lists. The shortcut and custom tag tests
// edit a page, press Save and then look at the menu action that should have changed. The font test
// goes through its own dialog twice, once cancelled and once applied.
struct options_pages_in_window : testing::main_window_fixture {
    QAction* action(menu_bar_id id, const char* key) {
        return window.menu_views().view(id).action_at(window.bars()[id].position_of(key));
    }
    frm_options& preferences_page(const char* page) {
        action(menu_bar_id::SmartMenuXP1, "mnupreferences")->trigger();
        frm_options* dialog = window.options().open_dialog();
        if (!dialog) throw std::runtime_error("the options dialog is not open");
        QTreeWidget* pages = dialog->findChild<QTreeWidget*>(QStringLiteral("lvoptions"));
        QTreeWidgetItem* item = pages->findItems(QString::fromUtf8(page), Qt::MatchExactly).value(0);
        // The signal is emitted by hand to stand for a click on the page's entry, with column 0.
        emit pages->itemClicked(item, 0);
        return *dialog;
    }
    static void choose(QWidget& in, const char* list, const char* text) {
        testing::choose_line(testing::child<QListWidget>(in, list), QString::fromUtf8(text));
    }
    static void pick(QWidget& in, const char* list, const char* text) {
        // Goes through the shared helper for combo boxes, as choose does for list boxes; the text
        // given must be that of an entry as it is shown.
        testing::choose_entry(testing::child<QComboBox>(in, list), QString::fromUtf8(text));
    }
    // Collects the captions of the visible font items in menu order. The menu has twelve numbered
    // places, and the hidden ones are left out, so the result is as long as the list the user
    // sees.
    QStringList shown_font_lists() {
        QStringList shown;
        for (int n = 1; n <= 12; ++n) {
            // The joined key is a temporary string that lives until the end of this statement, so
            // the pointer stays valid throughout the lookup.
            QAction* item = action(menu_bar_id::SmartMenuXP2, ("mnufontlist_font" + std::to_string(n)).c_str());
            if (item->isVisible()) shown << item->text();
        }
        return shown;
    }
};

TEST_F(options_pages_in_window, a_saved_shortcut_reaches_the_menu_and_defaults_bring_the_old_one_back) {
    window.show();
    frm_options& dialog = preferences_page("Shortcuts");
    choose(dialog, "lst_header", "File");
    choose(dialog, "lst_item", "Save As");
    pick(dialog, "cmb_keymask", "Ctrl + Shift");
    pick(dialog, "cmb_key", "F");
    // The old shortcut is Ctrl+Shift+S. Only the letter is changed to F here, so both comparisons
    // differ in the key alone.
    EXPECT_EQ(action(menu_bar_id::SmartMenuXP1, "mnusaveas")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))
        << "nothing changes before Save";
    testing::child<QPushButton>(dialog, "cmdsave").click();
    EXPECT_EQ(action(menu_bar_id::SmartMenuXP1, "mnusaveas")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));

    // The page is opened again through the menu, and the defaults button takes effect without a
    // press of Save.
    testing::child<QPushButton>(preferences_page("Shortcuts"), "cmd_defaults").click();
    EXPECT_EQ(action(menu_bar_id::SmartMenuXP1, "mnusaveas")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Restoring the defaults leaves the shortcut file byte for byte equal to the factory file, so
    // no trace of the changed entry remains.
    EXPECT_EQ(testing::read_file_bytes(program.folder() + shortcut_file_name),
              testing::read_file_bytes(program.folder() + factory_shortcut_file_name));
}

TEST_F(options_pages_in_window, a_saved_custom_tag_is_on_the_menu_and_wraps_the_selection) {
    // Three entries, the last with an empty start and end and the count 7. It shows what an empty
    // entry does to both the menu places and the next count.
    program.home.write(custom_tags_file_name, "<CustomTags>\n  <customtag start=\"i\" end=\"i\" count=\"1\"/>\n  "
                                              "<customtag start=\"u\" end=\"u\" count=\"2\"/>\n  "
                                              "<customtag start=\"\" end=\"\" count=\"7\"/>\n</CustomTags>");
    // The window already exists when the file is written, so the menu has to be loaded again to
    // match it.
    window.load_custom_tags_menu();
    window.show();
    frm_options& dialog = preferences_page("Custom Tags");
    testing::child<QPushButton>(dialog, "cmd_add").click();
    QTest::keyClicks(&testing::child<QLineEdit>(dialog, "txt_start"), "<b>");
    // The end typed as an end tag: the box keeps what it types, the file what it always kept.
    QTest::keyClicks(&testing::child<QLineEdit>(dialog, "txt_end"), "</b>");
    testing::child<QPushButton>(dialog, "cmdsave").click();
    // The new entry goes last with count 8, one more than the 7 before it. The angle brackets
    // typed into the boxes are not in the file, but the slash of the end tag is.
    EXPECT_TRUE(testing::read_file_bytes(program.folder() + custom_tags_file_name)
                    .ends_with("<customtag start=\"b\" end=\"/b\" count=\"8\"/>\n</CustomTags>"));

    // The file now has four entries and the new one is third on the menu, after "i" and "u": the
    // empty entry takes no place.
    QAction* third = action(menu_bar_id::SmartMenuXP3, "mnu_custom_3");
    EXPECT_EQ(third->text(), QStringLiteral("&b"));  // its own Alt letter
    EXPECT_TRUE(third->isVisible());
    code_editor& editor = window.documents_area().editor();
    editor.set_text("x");
    editor.set_selection({0, 1});
    third->trigger();
    // The stored end "/b" yields "</b>", with a single slash, although the other entries store
    // their end without one.
    EXPECT_EQ(editor.text(), "<b>x</b>");
    const menu_bar_model& edit = window.bars().SmartMenuXP1;
    EXPECT_EQ(edit.at(edit.position_of("mnuundo1")).caption, "Before Insert Tag <b>");
}

TEST_F(options_pages_in_window, edit_menu_fonts_changes_the_font_menu_on_apply_only) {
    settings.set("Startup", "Fontcount", "3");
    // One menu entry can hold several font names separated by commas, so "A,B" counts as a single
    // list and the count above is 3.
    settings.set("Startup", "Font1", "A,B");
    settings.set("Startup", "Font2", "C");
    settings.set("Startup", "Font3", "D");
    window.show();
    const QStringList before = shown_font_lists();
    QAction* edit_menu_fonts = action(menu_bar_id::SmartMenuXP2, "mnufonteditlist");
    // Armed before the trigger, since the dialog has to be handled while the trigger is still
    // running.
    testing::when_shown("frmeditfontlist", [](QWidget& dialog) {
        choose(dialog, "lstdisplayed", "A,B");
        // Takes an entry off the displayed list before cancelling, so that there is a change for
        // Cancel to drop.
        testing::child<QPushButton>(dialog, "cmdnotdisplay").click();
        testing::child<QPushButton>(dialog, "cmdcancel").click();
    });
    edit_menu_fonts->trigger();
    EXPECT_EQ(settings.get("Startup", "Fontcount"), "3");
    EXPECT_EQ(shown_font_lists(), before) << "Cancel leaves the menu";

    // Set at the end of the handler: if the dialog never appeared, the checks inside it would not
    // run and this flag would stay false.
    bool applied = false;
    testing::when_shown("frmeditfontlist", [&applied](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Menu Fonts"));
        choose(dialog, "lstdisplayed", "C");
        testing::child<QPushButton>(dialog, "cmdnotdisplay").click();
        testing::child<QPushButton>(dialog, "cmdapply").click();
        applied = true;
    });
    edit_menu_fonts->trigger();
    EXPECT_TRUE(applied);
    // Apply must also close the dialog, as no modal window may be left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(shown_font_lists(), (QStringList{"&A,B", "&D"}));  // each with its Alt letter
    // Removing the second of three closes the gap: "D" moves from Font3 to Font2, and the Font3
    // key is deleted instead of keeping a stale value.
    EXPECT_EQ(settings.get("Startup", "Font2"), "D");
    EXPECT_FALSE(settings.contains("Startup", "Font3"));
}

}  // namespace
}  // namespace dravik

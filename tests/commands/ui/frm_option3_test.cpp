/*
 * Works the browser list page through its widgets, over a settings store in a temporary folder and
 * scripted prompts. The page lists what the store holds when it is opened, so a test that wants
 * entries sets them before calling open(). The fields and radio buttons describe one entry, and
 * the Add, Update and Remove buttons apply them to the page's own list. Only store_browser_list()
 * is seen to write that list back and call the reload callback, which the fixture counts.
 */
#include "commands/ui/frm_option3.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// An entry is the name, the kind in parentheses and the path in parentheses, with two spaces
// between the parts. The second sample has a space in its name and parentheses in its path, so
// cutting at the first space or the first closing parenthesis would split it wrongly.
const std::string def = "Def  (Default)  (/opt/d/run)";
const std::string my = "My Browser  (Secondary)  (/opt/b (2)/run)";

struct browser_list_page : ::testing::Test {
    testing::temp_folder dir;
    settings_store settings{dir.file("dravik.ini")};
    scripted_prompts prompts;
    int reloads = 0;
    // Declared last and so destroyed first, while the settings, the prompts and the counter it was
    // given still exist.
    std::unique_ptr<frm_option3> page;

    void open() {
        page = std::make_unique<frm_option3>(nullptr, browser_list_services{settings, prompts, {}, [this] { ++reloads; }});
        page->show();
    }
    QLineEdit& name() { return child<QLineEdit>(*page, "txtname"); }
    QLineEdit& path() { return child<QLineEdit>(*page, "txtpath"); }
    QRadioButton& as_default() { return child<QRadioButton>(*page, "chkbdefault"); }
    QListWidget& list() { return child<QListWidget>(*page, "lstbrowsers"); }
    void press(const char* button) { child<QPushButton>(*page, button).click(); }
    // A line chosen with the pointer, as the user does.
    void click_line(int row) {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. The row must be visible, which is one reason open() shows the page.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, list().visualItemRect(list().item(row)).center());
    }
    void type(const char* typed_name, const char* typed_path, bool is_default) {
        name().setText(QString::fromUtf8(typed_name));
        path().setText(QString::fromUtf8(typed_path));
        child<QRadioButton>(*page, is_default ? "chkbdefault" : "chkbsecondary").setChecked(true);
    }
};

TEST_F(browser_list_page, lists_the_store_and_a_chosen_entry_fills_the_fields_with_its_whole_name) {
    // The numbered keys start at 2, yet all three entries must be listed: a gap in the numbers
    // does not end the reading.
    settings.set("Startup", "External_Br_Default", def);
    settings.set("Startup", "External_Br_2", my);
    settings.set("Startup", "External_Br_3", "odd value");
    open();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Edit Browser List"));
    EXPECT_EQ(testing::line_texts(list()), (QStringList{QString::fromStdString(def), QString::fromStdString(my), "odd value"}));
    // With nothing chosen yet, the page starts on Secondary.
    EXPECT_TRUE(child<QRadioButton>(*page, "chkbsecondary").isChecked());
    click_line(1);
    EXPECT_EQ(name().text(), QStringLiteral("My Browser"));
    EXPECT_EQ(path().text(), QStringLiteral("/opt/b (2)/run"));
    EXPECT_FALSE(as_default().isChecked());
    click_line(0);
    EXPECT_EQ(name().text(), QStringLiteral("Def"));
    EXPECT_TRUE(as_default().isChecked());
    list().setCurrentRow(2);  // by the keys
    // "odd value" has no parenthesised parts, so the name stops at the first space and the path
    // stays empty.
    EXPECT_EQ(name().text(), QStringLiteral("odd"));
    EXPECT_EQ(path().text(), QStringLiteral(""));

    press("cmd_new");
    EXPECT_EQ(name().text(), QStringLiteral(""));
    EXPECT_EQ(path().text(), QStringLiteral(""));
    EXPECT_FALSE(as_default().isChecked());
}

TEST_F(browser_list_page, add_update_and_remove_change_the_list_and_a_refusal_is_told) {
    open();
    type("Def", "/opt/d/run", true);
    press("cmdadd");
    type("Other", "/o", true);
    // Queued before the click because the refusal is asked and answered while the button's handler
    // runs.
    prompts.answer_message(message_answer::ok);
    press("cmdadd");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Error. You must specify only one Default Browser");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::error);
    type("My Browser", "/opt/b (2)/run", false);
    press("cmdadd");
    // The refused "Other" is not in the list, and a secondary entry is still accepted after the
    // refusal.
    EXPECT_EQ(page->entries(), (std::vector<std::string>{def, my}));

    // Nothing selected: Update replaces the first entry.
    type("New Default", "/n", true);
    // The new entry is a default too. That is allowed because the entry it replaces was the only
    // default, so the list still has just one.
    press("cmdedit");
    EXPECT_EQ(page->entries()[0], "New Default  (Default)  (/n)");
    list().setCurrentRow(1);
    type("Second", "/s", false);
    press("cmdedit");
    EXPECT_EQ(page->entries()[1], "Second  (Secondary)  (/s)");
    EXPECT_EQ(list().currentRow(), 1) << "the selection stays";
    press("cmdremove");
    EXPECT_EQ(page->entries(), (std::vector<std::string>{"New Default  (Default)  (/n)"}));
    // Unlike Update, Remove does not fall back to the first entry when nothing is selected.
    press("cmdremove");  // none selected now
    EXPECT_EQ(page->entries().size(), 1u);
    // Editing the list alone never reloads the menu.
    EXPECT_EQ(reloads, 0);
}

TEST_F(browser_list_page, browse_names_the_program_after_its_last_slash_and_a_cancel_keeps_the_fields) {
    open();
    type("Mine", "/keep", false);
    // An empty optional stands for a cancelled file prompt.
    prompts.answer_open(std::nullopt);
    press("cmdbrowse");
    EXPECT_EQ(name().text(), QStringLiteral("Mine"));
    EXPECT_EQ(path().text(), QStringLiteral("/keep"));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].detail, "All Files (*.*)|*.*");
    prompts.answer_open("/usr/lib/firefox/firefox-bin");
    press("cmdbrowse");
    // The part after the last slash replaces the typed "Mine", so a chosen file overwrites the
    // name as well as the path.
    EXPECT_EQ(name().text(), QStringLiteral("firefox-bin"));
    EXPECT_EQ(path().text(), QStringLiteral("/usr/lib/firefox/firefox-bin"));
}

TEST_F(browser_list_page, storing_writes_the_list_reloads_the_menu_and_closes_the_page) {
    open();
    type("My Browser", "/opt/b (2)/run", false);
    press("cmdadd");
    type("Def", "/opt/d/run", true);
    press("cmdadd");
    page->store_browser_list();
    // The default was added second but goes under its own key, and numbering counts only the
    // secondary entries, so "My Browser" gets number 1.
    EXPECT_EQ(settings.get("Startup", "External_Br_Default"), def);
    EXPECT_EQ(settings.get("Startup", "External_Br_1"), my);
    // A key that was not there would give back the fallback "absent"; "" shows that an empty value
    // was written after the last entry.
    EXPECT_EQ(settings.get("Startup", "External_Br_2", "absent"), "");
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(page->isVisible());
}

}  // namespace
}  // namespace dravik

// The browser list as the options dialog's page "Preview in browser": Save stores it only once
// the page was shown, Cancel never.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "commands/ui/frm_option3.h"
#include "options/ui/options_dialog_fixture.h"

namespace dravik {
namespace {

using testing::options_dialog_fixture;

// An entry is the name, the kind and the path joined into one string, with two blanks between the
// parts and brackets round the last two.
const std::string stored = "Old  (Secondary)  (/old)";

TEST_F(options_dialog_fixture, save_stores_the_browser_list_once_its_page_was_shown) {
    settings.set("Startup", "External_Br_1", stored);
    press("cmdsave");
    // The setting alone could not prove this, since storing an unchanged list would leave the same
    // text. The counter shows that Save did not touch the browser menus.
    EXPECT_EQ(browser_menus_loaded, 0) << "never shown, never stored";
    EXPECT_EQ(settings.get("Startup", "External_Br_1"), stored);

    dialog = open();
    dialog->choose_page("Preview in browser");
    auto* page = dynamic_cast<frm_option3*>(dialog->page(options_page::preview_in_browser));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->entries(), std::vector<std::string>{stored});
    control<QLineEdit>("txtname").setText("New One");
    control<QLineEdit>("txtpath").setText("/new");
    press("cmdadd");
    press("cmdsave");
    // The new entry lands under the next number, after the one already stored. The counter covers
    // both dialogs, so its value of 1 belongs to this second Save.
    EXPECT_EQ(settings.get("Startup", "External_Br_2"), "New One  (Secondary)  (/new)");
    EXPECT_EQ(browser_menus_loaded, 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(options_dialog_fixture, cancel_leaves_the_stored_browser_list) {
    settings.set("Startup", "External_Br_1", stored);
    dialog->show();
    dialog->choose_page("Preview in browser");
    // Remove and Add work on the page's own list. Neither may reach the settings before Save, so
    // the first entry stays and no second one appears.
    press("cmdremove");
    control<QLineEdit>("txtname").setText("Gone");
    press("cmdadd");
    press("cmdcancel");
    EXPECT_EQ(settings.get("Startup", "External_Br_1"), stored);
    EXPECT_EQ(settings.get("Startup", "External_Br_2"), "");
    EXPECT_EQ(browser_menus_loaded, 0);
}

}  // namespace
}  // namespace dravik

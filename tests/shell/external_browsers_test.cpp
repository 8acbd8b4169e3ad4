/*
 * Tests how stored browser entries are split into a name and a path and then shown as menu items.
 * A table of strings goes straight to the parser, while the fixture stores entries in a temporary
 * settings file, loads them, and looks at the captions, the visibility and the path slots.
 * Setting, menu item and slot share one number, starting at 1.
 */
#include "shell/external_browsers.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(external_browsers, entries_give_the_first_word_the_whole_name_and_the_whole_path) {
    // An entry is a name, a bracketed marker and a bracketed path, with two spaces between the
    // parts. The first marker ends the name, so a second one inside the path stays part of the
    // path. The path runs to the last bracket, which is why "/opt/a)b" comes out whole. An empty
    // name or path is still valid, but a missing marker or a missing outer bracket is not.
    const struct {
        const char* value;
        bool valid;
        const char* name;
        const char* whole_name;
        const char* path;
    } cases[] = {
        {"Firefox  (Secondary)  (/usr/bin/firefox)", true, "Firefox", "Firefox", "/usr/bin/firefox"},
        {"Chromium  (Default)  (/usr/bin/chromium)", true, "Chromium", "Chromium", "/usr/bin/chromium"},
        {"Google Chrome  (Secondary)  (/opt/google/chrome/chrome)", true, "Google", "Google Chrome", "/opt/google/chrome/chrome"},
        {"Old  (Secondary)  (/opt/Browser (x86)/bin/b)", true, "Old", "Old", "/opt/Browser (x86)/bin/b"},
        {"My Browser  (Secondary)  (/opt/b (2)/run)", true, "My", "My Browser", "/opt/b (2)/run"},
        {"Odd  (Secondary)  (/opt/a)b)", true, "Odd", "Odd", "/opt/a)b"},
        {"Blank  (Secondary)  (/home/u/my browser/run)", true, "Blank", "Blank", "/home/u/my browser/run"},
        {"Empty  (Secondary)  ()", true, "Empty", "Empty", ""},
        {"  (Secondary)  (/usr/bin/x)", true, "", "", "/usr/bin/x"},
        {"Mark  (Secondary)  (/opt/  (Default)  (x)/b)", true, "Mark", "Mark", "/opt/  (Default)  (x)/b"},
        {"firefox", false, "", "", ""},
        {"Firefox (/usr/bin/firefox)", false, "", "", ""},
        {"Firefox  (Secondary)  /usr/bin/firefox", false, "", "", ""},
        {"Firefox  (Secondary)  (/usr/bin/firefox", false, "", "", ""},
    };
    for (const auto& c : cases) {
        std::optional<browser_entry> entry = parse_browser_entry(c.value);
        // This has to stop the test on a mismatch, since the lines below read the entry's fields.
        ASSERT_EQ(entry.has_value(), c.valid) << c.value;
        if (!entry) continue;
        EXPECT_EQ(entry->name, c.name) << c.value;
        EXPECT_EQ(entry->whole_name, c.whole_name) << c.value;
        EXPECT_EQ(entry->path, c.path) << c.value;
    }
}

struct browsers_fixture : ::testing::Test {
    testing::temp_folder dir;
    // The folder is declared first, so it exists when the settings path is formed and is removed
    // only after the store is destroyed.
    settings_store settings{dir.file("dravik.ini")};
    menu_bars bars;
    menu_bar_model& menu = bars.SmartMenuXP1;
    external_browser_table paths;

    browsers_fixture() { build_menus(bars, dir.path()); }

    void store(int n, const std::string& value) { settings.set("Startup", "External_Br_" + std::to_string(n), value); }
    void load() { load_external_browsers(settings, menu, paths); }
    const menu_item& item(int n) { return menu.at(menu.position_of("mnuextsec" + std::to_string(n))); }
    bool shown(int n) { return item(n).visible; }
};

TEST_F(browsers_fixture, loads_entries_into_items_and_slots_until_the_first_empty_one) {
    store(1, "Firefox  (Secondary)  (/usr/bin/firefox)");
    store(2, "Chromium  (Secondary)  (/usr/bin/chromium)");
    // Number 3 is missing, so loading stops there and this entry is never reached.
    store(4, "Never  (Secondary)  (/usr/bin/never)");
    // The default browser has a key of its own and fills none of the numbered slots; slot 0 stays
    // empty too.
    settings.set("Startup", "External_Br_Default", "Epiphany  (Default)  (/usr/bin/epiphany)");
    load();
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(2));
    for (int n = 3; n <= 5; ++n) EXPECT_FALSE(shown(n)) << n;
    EXPECT_EQ(item(1).caption, "Firefox");
    EXPECT_EQ(item(2).caption, "Chromium");
    EXPECT_EQ(paths[1], "/usr/bin/firefox");
    EXPECT_EQ(paths[2], "/usr/bin/chromium");
    EXPECT_EQ(paths[4], "");
    EXPECT_EQ(paths[0], "");
}

TEST_F(browsers_fixture, an_empty_first_entry_shows_no_browser) {
    store(2, "Chromium  (Secondary)  (/usr/bin/chromium)");
    // The item is made visible first, so the check below shows that loading hides it and not
    // merely that it started hidden.
    menu.set_visible("mnuextsec2", true);
    load();
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(shown(n)) << n;
    EXPECT_EQ(paths[2], "");
}

TEST_F(browsers_fixture, an_entry_out_of_form_leaves_its_item_hidden_and_the_next_ones_load) {
    store(1, "garbage");
    store(2, "Chromium  (Secondary)  (/usr/bin/chromium)");
    // The slot is filled beforehand to show that a badly formed entry leaves the old path in
    // place. Such an entry is skipped, whereas an empty one ends the list.
    paths[1] = "/earlier/path";
    load();
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(paths[1], "/earlier/path");
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(paths[2], "/usr/bin/chromium");
}

TEST_F(browsers_fixture, an_entry_without_a_name_is_an_item_with_an_empty_caption) {
    // The stored text is not empty although the name is, so the entry counts and loading does not
    // stop at it.
    store(1, "  (Secondary)  (/usr/bin/x)");
    load();
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(item(1).caption, "");
    EXPECT_EQ(paths[1], "/usr/bin/x");
}

TEST_F(browsers_fixture, a_reload_hides_items_whose_entries_are_gone) {
    store(1, "Firefox  (Secondary)  (/usr/bin/firefox)");
    store(2, "Chromium  (Secondary)  (/usr/bin/chromium)");
    load();
    // A removed setting reads as empty, which ends the list at 2, and the item shown by the first
    // load must be hidden again.
    settings.remove("Startup", "External_Br_2");
    load();
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
}

}  // namespace
}  // namespace dravik

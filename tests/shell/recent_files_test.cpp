/*
 * Keeps a list of seven recent paths directly in the captions of menu items, with no second copy
 * elsewhere. Adding a path shifts captions between the numbered items, and an item is visible
 * exactly while its caption is not empty. Loading and saving move the captions from and to
 * numbered keys in the Startup section of the settings. The tests fill a freshly built bar, run
 * one of these steps and read the captions back.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/settings_store.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using list = std::vector<std::string>;

// The first menu bar as the program builds it.
struct first_bar {
    testing::temp_folder program_folder;
    menu_bars bars;
    // Refers into `bars`, so it has to be declared after it.
    menu_bar_model& menu = bars.SmartMenuXP1;

    first_bar() { build_menus(bars, program_folder.path()); }

    // Items are numbered from 1, as are the settings keys.
    const menu_item& item(int n) const { return menu.at(menu.position_of(recent_file_key(n))); }
    bool shown(int n) const { return item(n).visible; }

    // Slots beyond the given list are emptied. Setting captions is followed by a refresh, which
    // brings the visibility of the items in line with them.
    void fill(const list& captions) {
        for (int n = 1; n <= recent_file_count; ++n)
            menu.set_caption(recent_file_key(n), static_cast<size_t>(n) <= captions.size() ? captions[n - 1] : "");
        refresh_recent_files_menu(menu);
    }

    list captions() const {
        list out;
        // Hidden items are included, so an empty slot shows as "" in its place.
        for (int n = 1; n <= recent_file_count; ++n) out.push_back(item(n).caption);
        return out;
    }
};

TEST(recent_files, adding_moves_the_path_to_the_top) {
    // Adding C, the third entry, moves only A and B down one place; D to G stay. A path not in the
    // list moves all seven, and G drops out.
    const list start = {"A", "B", "C", "D", "E", "F", "G"};
    const struct {
        const char* name;
        std::string path;
        list expected;
    } cases[] = {
        {"an entry in the middle", "C", {"C", "A", "B", "D", "E", "F", "G"}},
        {"a new entry pushes the seventh out", "X", {"X", "A", "B", "C", "D", "E", "F"}},
        {"the last entry", "G", {"G", "A", "B", "C", "D", "E", "F"}},
        {"the first entry", "A", start},
        {"a path differing only in case is new", "c", {"c", "A", "B", "C", "D", "E", "F"}},
    };
    for (const auto& c : cases) {
        first_bar bar;
        bar.fill(start);
        add_recent_file(bar.menu, c.path);
        EXPECT_EQ(bar.captions(), c.expected) << c.name;
    }
}

TEST(recent_files, items_show_exactly_when_they_have_a_caption) {
    testing::temp_folder dir;
    settings_store settings(dir.file("dravik.ini"));
    // Only the second entry is stored. The absent ones load as empty captions and are not closed
    // up, so item 1 stays hidden above a shown item 2.
    settings.set("Startup", "Recent Files2", "/home/u/b.html");
    first_bar bar;
    load_recent_files(settings, bar.menu);
    EXPECT_FALSE(bar.shown(1));
    EXPECT_TRUE(bar.shown(2));
    EXPECT_EQ(bar.item(2).caption, "/home/u/b.html");
    for (int n = 3; n <= 7; ++n) EXPECT_FALSE(bar.shown(n)) << n;

    // The empty first entry moves down with the rest.
    add_recent_file(bar.menu, "/home/u/new.html");
    EXPECT_EQ(bar.captions(), (list{"/home/u/new.html", "", "/home/u/b.html", "", "", "", ""}));
    EXPECT_TRUE(bar.shown(1));
    EXPECT_FALSE(bar.shown(2));
    EXPECT_TRUE(bar.shown(3));
}

TEST(recent_files, saving_writes_all_seven_and_loading_reads_them_back) {
    testing::temp_folder dir;
    const std::string ini = dir.file("dravik.ini");
    {
        settings_store settings(ini);
        // The list saved below has only two paths, so slot 5 must be overwritten with an empty
        // value. Otherwise the old one would return on the next load.
        settings.set("Startup", "Recent Files5", "stale");
        first_bar bar;
        bar.fill({"/p/a.html", "/p/\xC3\xA9 b.html"});
        save_recent_files(bar.menu, settings);
        // The settings are written out and the store goes out of scope before a second one opens
        // the same path, so the values read below come from the file.
        ASSERT_TRUE(settings.sync());
    }
    settings_store settings(ini);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(settings.contains("Startup", "Recent Files" + std::to_string(n))) << n;
    // The fallback "absent" would show if the key were missing, so "" means it was stored empty.
    EXPECT_EQ(settings.get("Startup", "Recent Files5", "absent"), "");
    first_bar bar;
    load_recent_files(settings, bar.menu);
    EXPECT_EQ(bar.captions(), (list{"/p/a.html", "/p/\xC3\xA9 b.html", "", "", "", "", ""}));
}

}  // namespace
}  // namespace dravik

#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/settings_store.h"
#include "shell/menu_item_access.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using list = std::vector<std::string>;

void fill(memory_menu_items& menu, const list& captions) {
    for (int n = 1; n <= recent_file_count; ++n)
        menu.at(recent_file_key(n)).caption = static_cast<size_t>(n) <= captions.size() ? captions[n - 1] : "";
    refresh_recent_files_menu(menu);
}

list captions(const memory_menu_items& menu) {
    list out;
    for (int n = 1; n <= recent_file_count; ++n) out.push_back(menu.caption(recent_file_key(n)));
    return out;
}

TEST(recent_files, adding_moves_the_path_to_the_top) {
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
        memory_menu_items menu;
        fill(menu, start);
        add_recent_file(menu, c.path);
        EXPECT_EQ(captions(menu), c.expected) << c.name;
    }
}

TEST(recent_files, items_show_exactly_when_they_have_a_caption) {
    testing::temp_folder dir;
    settings_store settings(dir.file("dravik.ini"));
    settings.set("Startup", "Recent Files2", "/home/u/b.html");
    memory_menu_items menu;
    load_recent_files(settings, menu);
    EXPECT_FALSE(menu.at("mnurecf1").visible);
    EXPECT_TRUE(menu.at("mnurecf2").visible);
    EXPECT_EQ(menu.caption("mnurecf2"), "/home/u/b.html");
    for (int n = 3; n <= 7; ++n) EXPECT_FALSE(menu.at(recent_file_key(n)).visible) << n;

    // The empty first entry moves down with the rest.
    add_recent_file(menu, "/home/u/new.html");
    EXPECT_EQ(captions(menu), (list{"/home/u/new.html", "", "/home/u/b.html", "", "", "", ""}));
    EXPECT_TRUE(menu.at("mnurecf1").visible);
    EXPECT_FALSE(menu.at("mnurecf2").visible);
    EXPECT_TRUE(menu.at("mnurecf3").visible);
}

TEST(recent_files, saving_writes_all_seven_and_loading_reads_them_back) {
    testing::temp_folder dir;
    const std::string ini = dir.file("dravik.ini");
    {
        settings_store settings(ini);
        settings.set("Startup", "Recent Files5", "stale");
        memory_menu_items menu;
        fill(menu, {"/p/a.html", "/p/\xC3\xA9 b.html"});
        save_recent_files(menu, settings);
        ASSERT_TRUE(settings.sync());
    }
    settings_store settings(ini);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(settings.contains("Startup", "Recent Files" + std::to_string(n))) << n;
    EXPECT_EQ(settings.get("Startup", "Recent Files5", "absent"), "");
    memory_menu_items menu;
    load_recent_files(settings, menu);
    EXPECT_EQ(captions(menu), (list{"/p/a.html", "/p/\xC3\xA9 b.html", "", "", "", "", ""}));
}

}  // namespace
}  // namespace dravik

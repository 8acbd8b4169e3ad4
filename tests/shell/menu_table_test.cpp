/*
 * Builds the four menu bars without a shortcut file and checks the finished tree: counts, order,
 * keys, captions, first states and pictures. A bar is a flat row of positions, each with the
 * position of its parent, negative for a top-level header. The helpers of the fixture walk those
 * parent links to list direct children or count a whole branch. The picture test reads the static
 * item tables instead of the built bars, because it needs the image names.
 */
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "shell/menu_icon_names.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The tests gather keys bar by bar in this order and compare them with ordered lists, so a change
// of order here changes what they expect.
constexpr menu_bar_id all_bars[] = {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3,
                                    menu_bar_id::smlivearea};

// The bars are built anew before each test, so a test may rely on first states such as hidden
// recent files.
struct menus : ::testing::Test {
    testing::temp_folder folder;  // holds no shortcut file
    menu_bars bars;
    void SetUp() override { build_menus(bars, folder.path()); }

    // The keys of the items directly under `key`, separators as "-".
    std::vector<std::string> keys_under(menu_bar_model& bar, const std::string& key) {
        std::vector<std::string> keys;
        // The parent is compared by position, so deeper descendants are left out. Hidden items are
        // listed like shown ones.
        const int parent = bar.position_of(key);
        for (int position = 0; position < bar.count(); ++position)
            if (bar.parent_position(position) == parent)
                keys.push_back(bar.at(position).kind == menu_item_kind::separator ? "-" : bar.at(position).key);
        return keys;
    }
    std::vector<std::string> captions_under(menu_bar_model& bar, const std::string& key) {
        std::vector<std::string> captions;
        // Looks each child up again by its key, which needs keys that are unique within the bar.
        // Separators are passed through as "-" and not looked up.
        for (const std::string& child : keys_under(bar, key))
            captions.push_back(child == "-" ? "-" : bar.at(bar.position_of(child)).caption);
        return captions;
    }
    // Items and separators at any depth below the item at `top`.
    std::pair<int, int> counted_below(menu_bar_model& bar, int top) {
        int items = 0, separators = 0;
        for (int position = 0; position < bar.count(); ++position) {
            // Climbs from the item's parent until it meets `top` or runs out of parents. The item
            // at `top` is not counted itself, because the climb starts above it.
            int up = bar.parent_position(position);
            while (up >= 0 && up != top) up = bar.parent_position(up);
            if (up != top) continue;
            // The conditional yields one of the two counters itself, not a copy, so the increment
            // lands in the right one.
            ++(bar.at(position).kind == menu_item_kind::separator ? separators : items);
        }
        return {items, separators};
    }
};

TEST_F(menus, bars_hold_their_items_and_separators) {
    // The totals agree with the table below once each header is added. For the first bar, 32 + 54
    // + 13 + 35 items and separators make 134, and four headers bring it to 138.
    EXPECT_EQ(bars.SmartMenuXP1.count(), 138);
    EXPECT_EQ(bars.SmartMenuXP2.count(), 256);
    EXPECT_EQ(bars.SmartMenuXP3.count(), 5);
    EXPECT_EQ(bars.smlivearea.count(), 37);

    struct menu_count {
        menu_bar_id bar;
        const char* caption;
        int items;
        int separators;
    };
    // One row for each top-level menu, with items and separators at any depth below it. A change
    // to the item tables needs both its row here and the total of its bar above.
    const menu_count expected[] = {
        {menu_bar_id::SmartMenuXP1, "File", 27, 5},       {menu_bar_id::SmartMenuXP1, "Edit", 49, 5},
        {menu_bar_id::SmartMenuXP1, "View", 10, 3},       {menu_bar_id::SmartMenuXP1, "Insert", 31, 4},
        {menu_bar_id::SmartMenuXP2, "Format", 82, 7},     {menu_bar_id::SmartMenuXP2, "Table ", 8, 0},
        {menu_bar_id::SmartMenuXP2, "Form", 15, 1},       {menu_bar_id::SmartMenuXP2, "Frames", 20, 1},
        {menu_bar_id::SmartMenuXP2, "CSS", 3, 0},         {menu_bar_id::SmartMenuXP2, "Document", 2, 0},
        {menu_bar_id::SmartMenuXP2, "Tools", 3, 0},       {menu_bar_id::SmartMenuXP2, "Tags", 106, 0},
        {menu_bar_id::SmartMenuXP3, "Custom Tags", 0, 0}, {menu_bar_id::SmartMenuXP3, "Help", 3, 0},
        {menu_bar_id::smlivearea, "Live Area", 36, 0},
    };
    std::vector<std::string> top_level;
    for (menu_bar_id id : all_bars) {
        menu_bar_model& bar = bars[id];
        for (int position = 0; position < bar.count(); ++position) {
            if (bar.parent_position(position) >= 0) continue;
            top_level.push_back(bar.at(position).caption);
            auto row = std::find_if(std::begin(expected), std::end(expected), [&](const menu_count& c) {
                return c.bar == id && c.caption == bar.at(position).caption;
            });
            // Has to stop the test when there is no row, since the next check reads through `row`.
            ASSERT_NE(row, std::end(expected)) << bar.at(position).caption;
            EXPECT_EQ(counted_below(bar, position), std::make_pair(row->items, row->separators)) << row->caption;
        }
    }
    // The loop only shows that each menu found has a row. The equal number shows that no row is
    // left without its menu.
    EXPECT_EQ(top_level.size(), std::size(expected));
}

TEST_F(menus, check_items_and_initial_states) {
    std::vector<std::string> check_items, checked, hidden, empty_shown;
    for (menu_bar_id id : all_bars) {
        menu_bar_model& bar = bars[id];
        for (int position = 0; position < bar.count(); ++position) {
            const menu_item& item = bar.at(position);
            // Checked before separators are skipped, so they have to be enabled as well.
            EXPECT_TRUE(item.enabled) << item.key;
            if (item.kind == menu_item_kind::separator) continue;
            if (item.kind == menu_item_kind::check) check_items.push_back(item.key);
            if (item.checked) checked.push_back(item.key);
            if (!item.visible) hidden.push_back(item.key);
            // Only shown items count here. The recent-file items start hidden and so stay out of
            // this list, whatever their caption.
            if (item.visible && item.caption.empty()) empty_shown.push_back(item.key);
        }
    }
    EXPECT_EQ(check_items, (std::vector<std::string>{"mnurulervisible", "mnurulermillimeter", "mnurulerinches",
                                                     "mnurulerpixels", "mnurulertwips"}));
    EXPECT_EQ(checked, std::vector<std::string>{"mnurulervisible"});
    EXPECT_EQ(hidden, (std::vector<std::string>{"mnurecf1", "mnurecf2", "mnurecf3", "mnurecf4", "mnurecf5", "mnurecf6",
                                                "mnurecf7"}));
    // Browser slots, undo items 2 to 8 and the twelve font lists wait for their loaders.
    EXPECT_EQ(empty_shown.size(), 5u + 7u + 12u);
    EXPECT_EQ(empty_shown.front(), "mnuextsec1");
    EXPECT_EQ(empty_shown.back(), "mnufontlist_font12");
}

TEST_F(menus, a_long_submenu_keeps_its_order_and_keys) {
    // Some of these keys begin with mnutags_frames_ although they stand in the forms submenu. The
    // parent of an item cannot be worked out from its key.
    EXPECT_EQ(keys_under(bars.SmartMenuXP2, "8mnutags_forms"),
              (std::vector<std::string>{"mnutags_forms_form", "mnutags_frames_INPUT", "mnutags_frames_BUTTON",
                                        "mnutags_frames_SELECT", "mnutags_forms_OPTGROUP", "mnutags_forms_OPTION",
                                        "mnutags_forms_TEXTAREA", "mnutags_forms_ISINDEX", "mnutags_forms_LABEL",
                                        "mnutags_forms_FIELDSET", "mnutags_forms_LEGEND"}));
    EXPECT_EQ(captions_under(bars.SmartMenuXP2, "8mnutags_text"),
              (std::vector<std::string>{"Structured Text", "Quotations", "Subscripts and Supscripts",
                                        "Lines and Paragraphs", "PRE", "Document Changes"}));
    EXPECT_EQ(captions_under(bars.SmartMenuXP2, "mnutags_text_docuchanges"), (std::vector<std::string>{"INS", "DEL"}));
    // The font slots are present from the start with empty captions, after one fixed item and a
    // separator.
    EXPECT_EQ(captions_under(bars.SmartMenuXP2, "8mnufontlist"),
              (std::vector<std::string>{"Edit Menu Fonts", "-", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(menus, open_webpage_is_added_before_the_last_browser_item_and_shown_after_its_submenu) {
    menu_bar_model& bar = bars.SmartMenuXP1;
    // These two checks are about positions in the flat row, where the item stands between the last
    // browser slot and the edit item. Its parent is the File menu, however, so among the children
    // of File it comes straight after mnuexternalpreview, as checked at the end.
    EXPECT_EQ(bar.position_of("mnuopeninternet") + 1, bar.position_of("mnuepeditbrowserlist"));
    EXPECT_EQ(bar.position_of("mnuextsec5") + 1, bar.position_of("mnuopeninternet"));
    EXPECT_EQ(captions_under(bar, "mnuexternalpreview").back(), "Add/Remove Browser to List");
    const std::vector<std::string> file = keys_under(bar, "8mnufile");
    auto preview = std::find(file.begin(), file.end(), "mnuexternalpreview");
    // Stops the test before the iterator is read when the submenu is not found.
    ASSERT_NE(preview, file.end());
    EXPECT_EQ(*(preview + 1), "mnuopeninternet");
}

TEST_F(menus, headers_carry_keys_beginning_with_8_and_nine_submenus_do_not) {
    std::vector<std::string> plain_submenus;
    for (menu_bar_id id : all_bars) {
        menu_bar_model& bar = bars[id];
        for (int position = 0; position < bar.count(); ++position) {
            const std::string& key = bar.at(position).key;
            // mnuframes is the one top-level header whose key has no leading 8. It turns up in the
            // list of plain submenus below instead.
            if (bar.parent_position(position) < 0 && key != "mnuframes") {
                EXPECT_EQ(key.front(), '8') << key;
            }
            // has_children is asked first, so front() is not called on the key of a childless item
            // here. Calling it on an empty string is undefined.
            if (bar.has_children(position) && key.front() != '8') plain_submenus.push_back(key);
        }
    }
    EXPECT_EQ(plain_submenus,
              (std::vector<std::string>{"mnuexternalpreview", "mnugobook", "mnuruler", "mnuframes", "mnutags_global",
                                        "mnutags_global_headings", "mnutags_text_subsup", "mnutags_text_lines",
                                        "mnutags_text_docuchanges"}));
}

TEST_F(menus, items_of_one_caption_are_distinct_items) {
    // Code that looks items up by caption reaches both items of a pair, while a key reaches just
    // one. The differing parents show that the two stand in different menus.
    for (auto [first, second] : {std::pair{"mnualignleft", "mnufleft"}, std::pair{"mnuh1", "mnutags_mnuh1"},
                                 std::pair{"mnuform", "8mnuformel"}}) {
        const menu_item& a = bars.SmartMenuXP2.at(bars.SmartMenuXP2.position_of(first));
        const menu_item& b = bars.SmartMenuXP2.at(bars.SmartMenuXP2.position_of(second));
        EXPECT_EQ(a.caption, b.caption);
        EXPECT_NE(a.parent_key, b.parent_key);
    }
}

TEST_F(menus, every_image_key_has_a_drawing_in_the_program_folder) {
    std::set<std::string> images, files;
    int pictured = 0;
    for (menu_bar_id id : all_bars) {
        for (const menu_table_entry& entry : menu_table(id)) {
            // Entries without a picture carry an empty string, which is tested by its first
            // character; a null pointer would not do here.
            if (*entry.image == '\0') continue;
            ++pictured;
            images.insert(entry.image);
            files.insert(menu_icon_file(entry.image));
            EXPECT_TRUE(std::filesystem::is_regular_file(std::string(DRAVIK_PROGRAM_DATA) + "/" + menu_icon_file(entry.image)))
                << entry.image;
        }
    }
    // Counts entries, so an image used by several items counts each time. The two sets hold each
    // name once, and equal sizes mean that no two image names lead to the same drawing.
    EXPECT_EQ(pictured, 131);
    EXPECT_EQ(files.size(), images.size()) << "two image keys share a drawing";
    // The file name is the image key in lower case with the blank turned into an underscore.
    EXPECT_EQ(menu_icon_file("Line Break"), "icons/line_break.svg");
}

}  // namespace
}  // namespace dravik

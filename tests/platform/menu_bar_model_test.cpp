/*
 * Builds a small menu bar and checks that its items can be reached by key, position and id, that
 * bad requests throw, and that each change is reported. The fixture adds eight items before every
 * test, so the positions 0 to 7 in the checks follow the order of the adds. Each parent is added
 * before its children, since an unknown parent key is an error.
 */
#include "platform/menu_bar_model.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

menu_item item(const char* parent, const char* key, const char* caption = "",
               menu_item_kind kind = menu_item_kind::plain) {
    return {.parent_key = parent, .key = key, .kind = kind, .caption = caption};
}

struct recorder : menu_bar_model::observer {
    std::vector<std::string> seen;
    void item_added(int position) override { seen.push_back("added " + std::to_string(position)); }
    void item_changed(int position, menu_bar_model::change what) override {
        // The kind of change is recorded as its enum number, so reordering the values of `change`
        // breaks the strings expected below.
        seen.push_back("changed " + std::to_string(position) + " " + std::to_string(static_cast<int>(what)));
    }
};

struct small_bar : ::testing::Test {
    menu_bar_model bar{"bar"};
    void SetUp() override {
        bar.add(item("", "8file", "File"));
        bar.add(item("8file", "new", "New"));
        bar.add(item("8file", "", "-", menu_item_kind::separator));
        bar.add(item("8file", "8recent", "Recent"));
        bar.add(item("8recent", "rec1"));
        bar.add(item("8file", "", "", menu_item_kind::separator));
        bar.add(item("", "8help", "Help"));
        bar.add(item("8help", "help", "Help"));
    }
};

TEST_F(small_bar, items_are_found_by_key_position_and_id) {
    EXPECT_EQ(bar.count(), 8);
    // The four are "new", "8recent" and the two separators; "rec1" is one level deeper and not
    // counted.
    EXPECT_EQ(bar.count_under("8file"), 4);  // directly under it, separators included
    EXPECT_EQ(bar.count_under("8recent"), 1);
    EXPECT_EQ(bar.count_under("help"), 0);
    EXPECT_EQ(bar.position_of("rec1"), 4);
    EXPECT_EQ(bar.parent_position(4), 3);
    EXPECT_EQ(bar.parent_position(0), -1);
    EXPECT_TRUE(bar.has_children(3));
    EXPECT_FALSE(bar.has_children(1));
    // The two separators both have an empty key, so this also covers ids whose key finds nothing.
    for (int position = 0; position < bar.count(); ++position)
        EXPECT_EQ(bar.key_of_id(bar.id_at(position)), bar.at(position).key);
    EXPECT_EQ(bar.at(bar.position_of("help")).caption, "Help");
}

TEST_F(small_bar, separators_share_keys_and_are_never_found_by_key) {
    EXPECT_EQ(bar.find(""), -1);
    EXPECT_THROW(bar.set_visible("", false), menu_error);
    EXPECT_NO_THROW(bar.add(item("8help", "", "", menu_item_kind::separator)));
}

TEST_F(small_bar, unknown_keys_ids_positions_and_parents_and_taken_keys_are_errors) {
    EXPECT_THROW(bar.position_of("nosuch"), menu_error);
    EXPECT_THROW(bar.key_of_id(0), menu_error);
    // Position 7 holds the last item added, and the number after its id belongs to no item.
    EXPECT_THROW(bar.key_of_id(bar.id_at(7) + 1), menu_error);
    EXPECT_THROW(bar.at(8), menu_error);
    EXPECT_THROW(bar.set_caption(-1, "x"), menu_error);
    EXPECT_THROW(bar.add(item("nosuch", "x")), menu_error);
    EXPECT_THROW(bar.add(item("8file", "new", "New again")), menu_error);
    // The two refused adds left nothing behind.
    EXPECT_EQ(bar.count(), 8);
}

TEST_F(small_bar, changes_by_key_reach_the_item_and_its_observer) {
    recorder watcher;
    // Set after the fixture's eight adds, so only the calls below are recorded.
    bar.set_observer(&watcher);
    bar.set_caption("rec1", "/home/u/a&b.html");
    bar.set_visible("rec1", false);
    bar.set_checked("new", true);
    bar.set_enabled("8file", false);
    bar.set_key_code("new", 78);
    bar.set_key_mask("new", 2);
    bar.add(item("8help", "about", "About"));
    const menu_item& rec1 = bar.at(4);
    EXPECT_EQ(rec1.caption, "/home/u/a&b.html");
    EXPECT_FALSE(rec1.visible);
    EXPECT_TRUE(bar.at(1).checked);
    EXPECT_FALSE(bar.at(0).enabled);
    EXPECT_EQ(bar.at(1).key_code, 78);
    EXPECT_EQ(bar.at(1).key_mask, 2);
    // Key code and key mask share change 4, hence two equal entries; the new item lands at
    // position 8, after the last.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"changed 4 0", "changed 4 3", "changed 1 1", "changed 0 2",
                                                      "changed 1 4", "changed 1 4", "added 8"}));
}

}  // namespace
}  // namespace dravik

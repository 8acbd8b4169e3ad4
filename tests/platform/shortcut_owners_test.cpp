/*
 * Checks which of several items showing the same shortcut key gets it. Each update states an
 * item's key and whether it may take it, and returns the items whose standing changed; takes then
 * tells who owns a key. Ownership is worked out again on each update.
 */
#include "platform/shortcut_owners.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

using ref = shortcut_owners::item_ref;
constexpr int ctrl_l = 1, ctrl_j = 2;

TEST(shortcut_owners, the_first_item_in_bar_order_that_may_take_a_key_takes_it) {
    shortcut_owners owners;
    owners.update({1, 40}, ctrl_l, true);
    owners.update({0, 90}, ctrl_l, false);  // a header of an earlier bar shows it too
    auto changed = owners.update({1, 7}, ctrl_l, true);
    // {1, 7} sorts before {1, 40} and takes the key from it, so both are reported. {0, 90} sorts
    // first but may not take it.
    EXPECT_EQ(changed, (std::vector<ref>{{1, 7}, {1, 40}}));
    EXPECT_TRUE(owners.takes({1, 7}));
    EXPECT_FALSE(owners.takes({1, 40}));
    EXPECT_FALSE(owners.takes({0, 90}));
}

TEST(shortcut_owners, a_key_passes_on_when_its_owner_cannot_take_it_or_shows_another) {
    shortcut_owners owners;
    owners.update({0, 1}, ctrl_l, true);
    owners.update({0, 2}, ctrl_l, true);
    EXPECT_EQ(owners.update({0, 1}, ctrl_l, false), (std::vector<ref>{{0, 1}, {0, 2}}));  // hidden
    EXPECT_TRUE(owners.takes({0, 2}));
    owners.update({0, 1}, ctrl_l, true);
    EXPECT_TRUE(owners.takes({0, 1}));

    // Moving {0, 1} to ctrl_j frees ctrl_l for {0, 2}, so both now own a key.
    EXPECT_EQ(owners.update({0, 1}, ctrl_j, true), (std::vector<ref>{{0, 1}, {0, 2}}));
    EXPECT_TRUE(owners.takes({0, 1}));
    EXPECT_TRUE(owners.takes({0, 2}));
    EXPECT_TRUE(owners.update({0, 1}, ctrl_j, true).empty());
    owners.update({0, 2}, 0, true);
    EXPECT_FALSE(owners.takes({0, 2}));
    EXPECT_FALSE(owners.takes({5, 5}));
}

}  // namespace
}  // namespace dravik

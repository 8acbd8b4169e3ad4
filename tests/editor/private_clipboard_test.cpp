#include "editor/private_clipboard.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(private_clipboard, tab_walks_the_nine_slots_round) {
    private_clipboard clipboard;
    clipboard.begin_showing();
    clipboard.select_tab(4);
    for (int press = 0; press < 9; ++press) clipboard.select_next_tab();
    EXPECT_EQ(clipboard.selected_tab(), 4);
    clipboard.select_tab(9);
    clipboard.select_next_tab();
    EXPECT_EQ(clipboard.selected_tab(), 1);
}

TEST(private_clipboard, the_tab_stays_between_showings_until_the_close_box) {
    private_clipboard clipboard;
    clipboard.PASTED_TEXT = "earlier";
    EXPECT_EQ(clipboard.begin_showing(), "Copy to Clipboard");
    EXPECT_EQ(clipboard.PASTED_TEXT, "");
    clipboard.select_tab(6);
    clipboard.CLIPBOARD_MODE = 1;
    EXPECT_EQ(clipboard.begin_showing(), "Paste from Clipboard");
    EXPECT_EQ(clipboard.selected_tab(), 6);
    clipboard.unload();
    clipboard.begin_showing();
    EXPECT_EQ(clipboard.selected_tab(), 1);
}

TEST(private_clipboard, slots_keep_their_rich_text_and_ignore_other_numbers) {
    private_clipboard clipboard;
    const rich_text kept{"<b>", {7, 7, 7}};
    clipboard.store(3, kept);
    clipboard.store(0, {"x", {1}});
    clipboard.store(10, {"y", {1}});
    clipboard.unload();
    EXPECT_EQ(clipboard.slot(3), kept);
    EXPECT_EQ(clipboard.slot(0), rich_text{});
    EXPECT_EQ(clipboard.slot(10), rich_text{});
    EXPECT_EQ(clipboard.slot(4), rich_text{});
}

}  // namespace
}  // namespace dravik

/*
 * Checks how font lists are kept in the Startup section of a settings store, as a Fontcount key
 * and keys Font1, Font2 and so on, and how a font is appended to a list. Fontcount limits how far
 * reading goes, and writing replaces both the count and the numbered keys.
 */
#include "options/menu_font_lists.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

struct menu_font_lists : ::testing::Test {
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};

    // The count is passed apart from the lists so that the two can disagree. Keys from an earlier
    // call stay unless overwritten, and later steps of the reading test build on that.
    void store(const std::string& count, const std::vector<std::string>& lists) {
        settings.set("Startup", "Fontcount", count);
        for (std::size_t i = 0; i < lists.size(); ++i) settings.set("Startup", "Font" + std::to_string(i + 1), lists[i]);
    }
};

TEST_F(menu_font_lists, reading_leaves_out_empty_lists_and_unreadable_counts) {
    EXPECT_TRUE(read_font_lists(settings).empty()) << "no Fontcount";
    // Font2 is empty and skipped; Font4 holds "E" but lies past the count of 3.
    store("3", {"A,B", "", "D", "E"});
    EXPECT_EQ(read_font_lists(settings), (std::vector<std::string>{"A,B", "D"}));
    store("abc", {});
    EXPECT_TRUE(read_font_lists(settings).empty());
    store("-2", {});
    EXPECT_TRUE(read_font_lists(settings).empty());
    store("2147483647", {});
    EXPECT_EQ(read_font_lists(settings), (std::vector<std::string>{"A,B", "D", "E"}))
        << "read up to the twelfth, not two thousand million keys";
}

TEST_F(menu_font_lists, writing_deletes_the_old_keys_and_numbers_from_one) {
    store("3", {"A,B", "C", "D"});
    // Going from three lists to two must delete Font3, or a stale list would stay in the settings.
    write_font_lists(settings, {"A,B", "D"});
    EXPECT_EQ(settings.get("Startup", "Fontcount"), "2");
    EXPECT_EQ(settings.get("Startup", "Font1"), "A,B");
    EXPECT_EQ(settings.get("Startup", "Font2"), "D");
    EXPECT_FALSE(settings.contains("Startup", "Font3"));

    write_font_lists(settings, {"A", "B", "C"});
    EXPECT_EQ(settings.get("Startup", "Font3"), "C");
    write_font_lists(settings, {});
    EXPECT_EQ(settings.get("Startup", "Fontcount"), "0");
    for (const char* key : {"Font1", "Font2", "Font3"}) EXPECT_FALSE(settings.contains("Startup", key)) << key;

    store("abc", {});
    write_font_lists(settings, {});
    EXPECT_EQ(settings.get("Startup", "Fontcount"), "0") << "a count that is no number is replaced";
}

// This suite has a name of its own because GoogleTest does not let TEST and TEST_F share one. The
// comma is added without a blank, and blanks already typed stay.
TEST(menu_font_list_box, a_chosen_font_joins_the_box_after_a_comma) {
    EXPECT_EQ(font_list_with("", "X"), "X");
    EXPECT_EQ(font_list_with("X", "Y"), "X,Y");
    EXPECT_EQ(font_list_with("X, typed", "Y"), "X, typed,Y");
}

}  // namespace
}  // namespace dravik

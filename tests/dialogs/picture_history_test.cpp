// The recent images and link files of the image dialog: how a choice moves up and how the lists
// are read from and written to the settings store.
#include "dialogs/picture_history.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using list = std::vector<std::string>;

// An older entry equal to the new path is taken out, so {"/a.gif", "/b.gif", ""} with "/b.gif"
// gives {"/b.gif", "/a.gif", ""}. The empty entry at the end is kept like any other.
TEST(add_to_history, puts_the_path_first_once_and_keeps_the_rest_in_order) {
    const struct {
        list before;
        const char* path;
        list after;
    } cases[] = {
        {{}, "/a.gif", {"/a.gif"}},
        {{"/a.gif", "/b.gif", ""}, "/c.gif", {"/c.gif", "/a.gif", "/b.gif", ""}},
        {{"/a.gif", "/b.gif", ""}, "/b.gif", {"/b.gif", "/a.gif", ""}},
        {{"/b.gif", "/a.gif"}, "/b.gif", {"/b.gif", "/a.gif"}},
        // Letter case matters.
        {{"/A.gif"}, "/a.gif", {"/a.gif", "/A.gif"}},
    };
    for (const auto& c : cases) EXPECT_EQ(add_to_history(c.before, c.path), c.after) << c.path;
}

struct picture_history_store : ::testing::Test {
    // Declared before settings, whose initializer asks it for a path; members are built in the
    // order of their declaration.
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};

    // Fills the keys stem1 to stemN past any limit of the history, so that a test can store more
    // than may be read.
    void store(std::string_view stem, int count) {
        for (int n = 1; n <= count; ++n)
            settings.set(picture_section, std::string(stem) + std::to_string(n), "/p" + std::to_string(n) + ".gif");
    }
};

TEST_F(picture_history_store, reading_stops_after_the_first_empty_entry) {
    // The empty entry that ends the reading is part of the result: no stored keys give one entry,
    // five give six.
    EXPECT_EQ(read_history(settings, image_history_stem), list{""}) << "nothing stored";
    store(image_history_stem, 5);
    const list five = read_history(settings, image_history_stem);
    ASSERT_EQ(five.size(), 6u);
    EXPECT_EQ(five.front(), "/p1.gif");
    EXPECT_EQ(five.back(), "");
    // Reading stops at the twelfth key even though two more hold values.
    store(link_history_stem, 14);
    const list twelve = read_history(settings, link_history_stem);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve.back(), "/p12.gif") << "twelve stored: no empty entry";
    // An empty value in the middle ends the list there.
    settings.set(picture_section, "OldPic3", "");
    // The fourth and fifth keys still hold paths, but the empty third one hides them.
    EXPECT_EQ(read_history(settings, image_history_stem), (list{"/p1.gif", "/p2.gif", ""}));
}

TEST_F(picture_history_store, saving_writes_the_first_twelve_and_leaves_later_keys) {
    store(image_history_stem, 12);
    // Two entries overwrite two keys. The third keeps its old value, and the empty second keeps it
    // from being read.
    save_history(settings, image_history_stem, {"/new.gif", ""});
    EXPECT_EQ(settings.get(picture_section, "OldPic1"), "/new.gif");
    EXPECT_EQ(settings.get(picture_section, "OldPic2"), "");
    EXPECT_EQ(settings.get(picture_section, "OldPic3"), "/p3.gif");
    EXPECT_EQ(read_history(settings, image_history_stem), (list{"/new.gif", ""}));

    list fourteen;
    for (int n = 1; n <= 14; ++n) fourteen.push_back("/l" + std::to_string(n) + ".html");
    save_history(settings, link_history_stem, fourteen);
    EXPECT_EQ(settings.get(picture_section, "OldLink12"), "/l12.html");
    // Entries beyond the twelfth are dropped when saving; no key is made for them.
    EXPECT_FALSE(settings.contains(picture_section, "OldLink13"));
    EXPECT_EQ(read_history(settings, link_history_stem).size(), 12u);
}

}  // namespace
}  // namespace dravik

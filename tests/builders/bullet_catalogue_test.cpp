/*
 * Checks how the bullet list is read from configuration/listwiz.xml below a program folder and how
 * an entry's file name becomes an image path. Loading reports failure through an error text beside
 * an empty list, so a caller looks at the error to tell a failed load from a list without bullets.
 * File names are kept as written, and the placeholder APP_PATH is only replaced when the path is
 * asked for.
 */
#include "builders/bullet_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(bullet_catalogue, reads_the_bullets_below_the_root_in_file_order) {
    temp_folder home;
    // Of the four elements two are left out: one has another name, and the Bullet without a
    // Filename would have no image to show.
    home.write("configuration/listwiz.xml",
               "<List>\r\n  <Bullet Caption=\"One\" Filename=\"APP_PATH/b/1.png\"/>\r\n"
               "  <Other Caption=\"x\" Filename=\"y\"/>\r\n  <Bullet Caption=\"No file\"/>\r\n"
               "  <Bullet Caption=\"Two\" Filename=\"/abs/2.png\"/>\r\n</List>\r\n");
    const bullet_catalogue catalogue = load_bullet_list(home.path());
    EXPECT_EQ(catalogue.error, "");
    EXPECT_EQ(catalogue.entries,
              (std::vector<bullet_entry>{{"One", "APP_PATH/b/1.png"}, {"Two", "/abs/2.png"}}));
}

TEST(bullet_catalogue, a_missing_or_malformed_file_gives_no_entries_and_a_reason) {
    temp_folder missing;
    const bullet_catalogue none = load_bullet_list(missing.path());
    EXPECT_TRUE(none.entries.empty());
    EXPECT_NE(none.error.find("listwiz.xml"), std::string::npos);

    temp_folder broken;
    // The Bullet is never closed, so the document is not well formed; its readable attributes must
    // still give no entry.
    broken.write("configuration/listwiz.xml", "<List><Bullet Caption=\"a\" Filename=\"b\"></List>");
    const bullet_catalogue malformed = load_bullet_list(broken.path());
    EXPECT_TRUE(malformed.entries.empty());
    EXPECT_FALSE(malformed.error.empty());
}

TEST(bullet_catalogue, the_shipped_catalogue_starts_with_red_sphere_and_every_image_is_there) {
    const bullet_catalogue shipped = load_bullet_list(DRAVIK_PROGRAM_DATA);
    ASSERT_EQ(shipped.error, "");
    ASSERT_FALSE(shipped.entries.empty());
    EXPECT_EQ(shipped.entries.front().caption, "Red Sphere");
    for (const bullet_entry& entry : shipped.entries)
        EXPECT_TRUE(std::filesystem::is_regular_file(bullet_image_path(entry.filename, DRAVIK_PROGRAM_DATA)))
            << entry.filename;
}

TEST(bullet_catalogue, app_path_stands_for_the_program_folder_without_its_last_slash) {
    EXPECT_EQ(bullet_image_path("APP_PATH/images/a.png", "/opt/dravik/"), "/opt/dravik/images/a.png");
    // Every placeholder is replaced, not just the first: "/p", "/x/", "/p" and ".png" join to
    // "/p/x//p.png". The match is case-sensitive, so the lower-case name below stays as it is.
    EXPECT_EQ(bullet_image_path("APP_PATH/x/APP_PATH.png", "/p"), "/p/x//p.png");
    EXPECT_EQ(bullet_image_path("/abs/app_path.png", "/p/"), "/abs/app_path.png");
}

}  // namespace
}  // namespace dravik

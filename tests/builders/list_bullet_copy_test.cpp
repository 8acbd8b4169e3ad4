/*
 * Checks the decision taken before a custom bullet image is copied: the dialog's state goes in,
 * and a plan comes out with either an error message or a source and a destination. Real files in a
 * temporary folder back the tests, because the plan depends on what exists on disk.
 */
#include "builders/list_bullet_copy.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(list_bullet_copy, only_custom_bullets_with_a_ticked_box_test_the_folder_and_copy) {
    temp_folder site;
    const std::string image = site.write("dot.gif", "GIF89a");
    const std::string folder = site.path() + "img/";
    // Writing a file under img/ makes the folder exist, which the folder check needs.
    site.write("img/keep", "");
    const list_ok_inputs custom{true, false, true, folder, image, std::nullopt};

    list_ok_plan plan = plan_list_ok(custom);
    EXPECT_EQ(plan.message, "");
    EXPECT_EQ(plan.source, image);
    EXPECT_EQ(plan.destination, folder + "dot.gif");

    // This folder has no final slash, so the separator must be added before dot.gif.
    plan = plan_list_ok({true, true, false, site.path() + "img", "", image});
    EXPECT_EQ(plan.destination, folder + "dot.gif");

    // "/nowhere" would be refused if it were looked at, so an empty message shows that the folder
    // check was skipped.
    for (const list_ok_inputs& quiet : {list_ok_inputs{false, true, false, "/nowhere", "", image},
                                        list_ok_inputs{true, false, false, "/nowhere", "", image}}) {
        plan = plan_list_ok(quiet);
        EXPECT_EQ(plan.message, "");
        EXPECT_EQ(plan.source, "");
    }
}

TEST(list_bullet_copy, a_missing_folder_or_image_is_refused_with_its_message) {
    temp_folder site;
    const std::string image = site.write("dot.gif", "GIF89a");
    EXPECT_EQ(plan_list_ok({true, false, true, site.path() + "none/", image, std::nullopt}).message,
              "Error: Output Directory of Images  " + site.path() + "none/ does not exist or is invalid !");
    // The folder text stands between fixed blanks, so an empty one leaves three in a row.
    EXPECT_EQ(plan_list_ok({true, false, true, "", image, std::nullopt}).message,
              "Error: Output Directory of Images   does not exist or is invalid !");
    EXPECT_EQ(plan_list_ok({true, false, true, site.path(), site.path() + "no.gif", std::nullopt}).message,
              "Error : Image File " + site.path() + "no.gif does not exist !");
    EXPECT_EQ(plan_list_ok({true, true, false, site.path(), "", site.path() + "gone.png"}).message,
              "Error : Image File " + site.path() + "gone.png does not exist !");
}

}  // namespace
}  // namespace dravik

/*
 * Checks the list of screen sizes offered for the live area and the reading of its settings from
 * an XML file. The reading tests write files into a temporary folder and pass on their paths.
 * Failure comes back as a reason in the error field beside empty texts, so a caller has to look at
 * error to tell an unusable file from one with empty settings.
 */
#include "options/live_area_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(live_area_page, the_list_holds_the_32_sizes_then_custom) {
    const std::vector<std::string> names = live_area_page_names();
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(names[0], "640x480 Minimum Internet Explorer on Windows");
    EXPECT_EQ(names[7], "1152x870 Maximum Internet Explorer on Windows");
    EXPECT_EQ(names[8], "640x480 Minimum Netscape on Windows");
    // Entries 16 and 20 end right after "on ", so the trailing blank is part of the expected text.
    EXPECT_EQ(names[16], "640x480 Minimum Internet Explorer on ");
    EXPECT_EQ(names[17], "800x600 Minimum Internet Explorer on Macintosh");
    EXPECT_EQ(names[20], "640x480 Maximum Internet Explorer on ");
    EXPECT_EQ(names[31], "1152x870 Maximum Netscape on Macintosh");
    EXPECT_EQ(names[32], "Custom");
}

TEST(live_area_page, reads_the_three_settings_of_the_first_live_area) {
    testing::temp_folder dir;
    // The first live_area sits one level down inside x, so the search has to follow document order
    // through the tree; looking at the root's children alone would give "other".
    const std::string path = dir.write(
        "m.xml", "<misc><x><live_area><default>Custom</default><custom_width>700</custom_width>"
                 "<custom_height>500</custom_height></live_area></x><live_area><default>other</default></live_area></misc>");
    const live_area_page_values values = read_live_area_page(path);
    EXPECT_EQ(values.error, "");
    EXPECT_EQ(values.default_area, "Custom");
    EXPECT_EQ(values.custom_width, "700");
    EXPECT_EQ(values.custom_height, "500");
}

TEST(live_area_page, a_file_it_cannot_use_gives_empty_texts_and_the_reason) {
    testing::temp_folder dir;
    // The three cases are a path with no file, XML that is cut short, and well-formed XML without
    // a live_area element.
    for (const std::string& path : {dir.file("missing.xml"), dir.write("bad.xml", "<misc><live_area>"),
                                    dir.write("none.xml", "<misc/>")}) {
        const live_area_page_values values = read_live_area_page(path);
        EXPECT_NE(values.error, "") << path;
        EXPECT_EQ(values.default_area + values.custom_width + values.custom_height, "") << path;
    }
    // A live_area element that lacks some settings is still usable: an absent one reads as empty
    // and no error is set.
    const live_area_page_values partial = read_live_area_page(dir.write("p.xml", "<live_area><default>Custom</default></live_area>"));
    EXPECT_EQ(partial.error, "");
    EXPECT_EQ(partial.default_area, "Custom");
    EXPECT_EQ(partial.custom_width, "");
}

}  // namespace
}  // namespace dravik

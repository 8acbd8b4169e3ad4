/*
 * Pins the declarations for clear, cursor, display, float, position and visibility, the address of
 * the sample picture, the preview page that shows them on that picture, and the combo box entries.
 * The values are plain words without units, so each filled field gives one line and an empty one
 * gives none.
 */
#include "styles/css_classification.h"

#include <gtest/gtest.h>

#include "styles/css_sample_image.h"

namespace dravik {
namespace {

TEST(add_classification_css, writes_each_field_as_it_stands_in_the_page_order) {
    EXPECT_EQ(add_classification_css("p {\r\n", {}), "p {\r\n");
    classification_fields float_and_cursor;
    float_and_cursor.floating = "left";
    float_and_cursor.cursor = "pointer";
    // The fields were set with float first, but the output follows its own fixed order and puts
    // cursor in front.
    EXPECT_EQ(add_classification_css("", float_and_cursor), "cursor:pointer;\r\nfloat:left;\r\n");
    EXPECT_EQ(add_classification_css("", {"both", "wait", "inline-block", "right", "fixed", "hidden"}),
              "clear:both;\r\ncursor:wait;\r\ndisplay:inline-block;\r\nfloat:right;\r\nposition:fixed;\r\nvisibility:hidden;\r\n");
}

TEST(css_sample_image_address, joins_the_folder_without_its_trailing_slash) {
    // The first two folders give the same address, with or without the slash at the end. For the
    // root folder "/" the slash is dropped and then comes back with the joined path, so no double
    // slash arises.
    EXPECT_EQ(css_sample_image_address("/opt/dravik/"), "/opt/dravik/basic/preview/css_background.jpg");
    EXPECT_EQ(css_sample_image_address("/opt/dravik"), "/opt/dravik/basic/preview/css_background.jpg");
    EXPECT_EQ(css_sample_image_address("/"), "/basic/preview/css_background.jpg");
    // Each byte of a name that is not a plain letter is escaped, whatever its charset: the
    // address holds nothing that ends it or its attribute early.
    EXPECT_EQ(css_sample_image_address("/opt/d\xE9j\xE0 \"%#'/"), "/opt/d%E9j%E0%20%22%25%23%27/basic/preview/css_background.jpg");
}

TEST(classification_preview_page, puts_the_declarations_on_the_sample_picture_between_two_sentences) {
    classification_fields fields;
    fields.display = "none";
    // The line end of the declaration stays inside the style attribute, in front of the closing
    // quote. The picture is in the page even with display:none, and the browser is what hides it.
    EXPECT_EQ(classification_preview_page(fields, "/p/"),
              "<!DOCTYPE html>\r\n<html><body>The image does has the style properties you have specified.This is text that goes before "
              "the image.<img style=\"display:none;\r\n\" src=\"/p/basic/preview/css_background.jpg\">This is text that "
              "goes after the image.</body></html>");
}

TEST(classification_lists, have_no_empty_entries) {
    const std::vector<css_value_list> lists = classification_lists();
    ASSERT_EQ(lists.size(), 6u);
    std::size_t entries = 0;
    for (const css_value_list& list : lists) {
        entries += list.entries.size();
        for (std::string_view entry : list.entries) EXPECT_FALSE(entry.empty()) << list.control;
    }
    // One term for each of the six lists, 47 entries in total.
    EXPECT_EQ(entries, 4u + 17u + 3u + 4u + 3u + 16u);
    EXPECT_EQ(lists[1].control, "cmbcldisplay");
    EXPECT_EQ(lists[1].entries.back(), "table-caption");
}

}  // namespace
}  // namespace dravik

/*
 * Feeds small HTML texts to list_document_images and checks the key, address and zero-based byte
 * offset it gives for the images.
 */
#include "shared/image_list.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(image_list, root_and_one_entry_per_address_in_text_order) {
    image_list list = list_document_images(
        "<p><img src='a.gif'>\r\n<IMG alt=x SRC='b.png'>\r\n<img width=3 src=c.jpg height=2></p>");
    EXPECT_EQ(list.root_key, "wp_images");
    EXPECT_EQ(list.root_text, "Images");
    // Three bytes come before the first tag, which takes 17, and CR LF takes two, so the second
    // starts at 3 + 17 + 2 = 22.
    const std::vector<image_list_entry> expected = {
        {"wp_image0", "a.gif", 3}, {"wp_image1", "b.png", 22}, {"wp_image2", "c.jpg", 47}};
    EXPECT_EQ(list.images, expected);
}

TEST(image_list, an_empty_address_uses_up_its_number) {
    image_list list = list_document_images("<img src=\"\"><img src=\"x.gif\">");
    // The first tag is 12 bytes long and gives no entry, so keys can have gaps.
    const std::vector<image_list_entry> expected = {{"wp_image1", "x.gif", 12}};
    EXPECT_EQ(list.images, expected);
}

TEST(image_list, only_img_followed_by_a_blank_is_matched) {
    EXPECT_TRUE(list_document_images("<img\tsrc=a.gif><img\r\nsrc=b.gif><imgx src=c>").images.empty());
    EXPECT_TRUE(list_document_images("no images here").images.empty());
}

TEST(image_list, offsets_are_byte_offsets_after_multibyte_text) {
    image_list list = list_document_images("caf\xC3\xA9 \xE6\x97\xA5<img src=\"\xC3\xA9.gif\">");
    // The bytes before the tag are 3 + 2 + 1 + 3 = 9; counting characters would give 6.
    const std::vector<image_list_entry> expected = {{"wp_image0", "\xC3\xA9.gif", 9}};
    EXPECT_EQ(list.images, expected);
}

TEST(image_list, double_quoted_value_keeps_its_blanks) {
    image_list list = list_document_images("<img src = \"my pic.gif\" >");
    ASSERT_EQ(list.images.size(), 1u);
    EXPECT_EQ(list.images[0].text, "my pic.gif");
}

}  // namespace
}  // namespace dravik

// The addresses of a page's images, as the side panel's images page lists them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct image_list_entry {
    std::string key;          // "wp_image" and the match's running number
    std::string text;         // the image's address
    std::int32_t offset = 0;  // 0-based offset of the tag's "<"
    bool operator==(const image_list_entry&) const = default;
};

struct image_list {
    std::string root_key = "wp_images";
    std::string root_text = "Images";
    std::vector<image_list_entry> images;
};

// Every "<img " tag with a src attribute, in text order. A match whose address is empty
// adds no entry but still uses up its number, so later keys keep the numbers they had.
image_list list_document_images(std::string_view text);

}  // namespace dravik

// The predefined bullet images of the list wizard, listed in configuration/listwiz.xml of the
// program folder: one Bullet element per image below the root element, with the attributes
// Caption and Filename, where "APP_PATH" stands for the program folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct bullet_entry {
    std::string caption;
    std::string filename;  // as the file writes it, "APP_PATH" not yet replaced
    bool operator==(const bullet_entry&) const = default;
};

struct bullet_catalogue {
    std::vector<bullet_entry> entries;  // in file order
    std::string error;                  // why the file gave no catalogue; "" when it was read
};

// A missing or malformed file gives no entries and the reason; a Bullet that lacks either
// attribute is passed over, since it names no usable image.
bullet_catalogue load_bullet_list(const std::string& program_folder);

// The image file of an entry: every "APP_PATH" replaced by the program folder without its
// trailing "/".
std::string bullet_image_path(std::string_view filename, std::string_view program_folder);

}  // namespace dravik

// What the list wizard's OK does with the bullet image before it inserts: the checks of the images
// folder and the image, and the copy of the image into that folder.
#pragma once

#include <optional>
#include <string>

namespace dravik {

struct list_ok_inputs {
    bool custom_bullets = false;       // the list type is "Custom Bullets"
    bool predefined_ticked = false;    // "User predefined bullet image"
    bool custom_ticked = false;        // "Use Custom Image"
    std::string images_folder;         // the folder box's text
    std::string custom_file;           // the custom image's path
    std::optional<std::string> predefined_file;  // the chosen entry's image; nothing when none is chosen
};

// Either a message to show (the dialog stays open, nothing is inserted) or the copy to make;
// neither when the list needs no image copied.
struct list_ok_plan {
    std::string message;
    std::string source;
    std::string destination;  // the folder with "/" and the image's file name
};

// Only a custom bullet list uses an image, so only it tests the folder and copies the image.
list_ok_plan plan_list_ok(const list_ok_inputs& inputs);

}  // namespace dravik

// The shared values through which dialogs answer the commands that opened them. The application
// owns one set; a test builds its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/colour_value.h"

namespace dravik {

// The text form of "no value, nothing chosen".
inline constexpr const char* none_text = "888NONE888";

// The link picker answers in `last_inserted_text` with the address, this and the description;
// callers take the text before its first occurrence as the address.
inline constexpr std::string_view link_picker_separator = "|||+|||";

// An image chosen in the image picker: its address for the page and its local file.
struct picked_image {
    std::string address;
    std::string file_path;
    bool operator==(const picked_image&) const = default;
};

struct hand_over_values {
    // What an insert dialog or picker put in place or chose, for the command's undo record.
    std::string last_inserted_text;
    // A dialog's answer; none_text while nothing was chosen.
    std::string dialog_answer;
    // The colour chooser's last choice, kept from one use to the next.
    std::string chosen_color_text;
    colour_value chosen_color_value = 0;
    // What the outside image browser answered (an image's path, or its no-answer and cancel texts),
    // or the image dialog's address when it was told to return it rather than insert it.
    std::string picked_image_path;
    // The option editor's markup for the option list wizard; none_text after a cancel. It keeps
    // its last value from one use to the next.
    std::string form_option_result = none_text;
    // The image picker's answer to a caller that opened it by name; nothing after a close without OK.
    std::optional<picked_image> image_picker_answer;
};

}  // namespace dravik

#include "shell/not_available.h"

namespace dravik {

std::string not_available_text(std::string_view caption) {
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string text(1, '"');
    text += caption;
    text += "\" is not available yet.";
    return text;
}

void tell_not_available(prompts& asker, std::string_view caption) {
    asker.show(not_available_text(caption), message_icon::information);
}

}  // namespace dravik

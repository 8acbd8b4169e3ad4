#include "shell/not_available.h"

namespace dravik {

std::string not_available_text(std::string_view caption) {
    return "\"" + std::string(caption) + "\" is not available yet.";
}

void tell_not_available(prompts& asker, std::string_view caption) {
    asker.show(not_available_text(caption), message_icon::information);
}

}  // namespace dravik

// The one answer of a command or dialog that nobody has registered yet.
#pragma once

#include <string>
#include <string_view>

#include "platform/prompts.h"

namespace dravik {

// "\"<caption>\" is not available yet."
std::string not_available_text(std::string_view caption);

// Tells the user, with the information icon, that what `caption` names is not there yet.
void tell_not_available(prompts& asker, std::string_view caption);

}  // namespace dravik

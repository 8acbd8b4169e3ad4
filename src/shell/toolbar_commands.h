// Which command a toolbar button calls: buttons are told apart by their tooltip text.
#pragma once

#include <string_view>

namespace dravik {

// The registered name of the command for `tooltip`, compared letter case exact in the order of
// the dispatch list (the first equal text decides); "" when no command has that text.
std::string_view toolbar_command_for(std::string_view tooltip);

}  // namespace dravik

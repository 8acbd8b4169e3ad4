// For tests run by the desktop main (support/desktop_main.cpp) on a display with a window manager.
#pragma once

#include <string>

namespace dravik::testing {

// Why there is no display with a window manager ("" when there is one): the tests skip with it.
const std::string& desktop_unavailable();

}  // namespace dravik::testing

// The one colour type the system passes around.
#pragma once

#include <cstdint>

namespace dravik {

// A colour as the system stores it: red + 256 × green + 65536 × blue. A value with the top bit set
// names a colour of the desktop's palette (for instance 0x8000000F, the button face) instead.
using colour_value = std::uint32_t;

}  // namespace dravik

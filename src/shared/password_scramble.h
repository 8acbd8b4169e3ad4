// The self-inverse scrambling of stored passwords. The range and shift are fixed for good:
// passwords already stored with them must keep reading back.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// Rotates every byte from "!" (33) to "~" (126) by 47 inside that range; blanks, control bytes and
// the bytes of non-ASCII UTF-8 characters pass untouched. Applying it twice gives the text back.
std::string scramble_text(std::string_view text);

}  // namespace dravik

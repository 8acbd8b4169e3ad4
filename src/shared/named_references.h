// The named character references of HTML ("amp;", "copy;", "nbsp" ...) and the characters each
// stands for, so a box can show page text as a browser reads it.
#pragma once

#include <span>
#include <string_view>

namespace dravik {

struct named_reference {
    std::string_view name;  // without the "&"; with its ";" unless a browser also reads it without
    std::string_view text;  // UTF-8
};

// Every named reference, sorted by name byte by byte; the longest name has 32 bytes.
std::span<const named_reference> named_references();

}  // namespace dravik

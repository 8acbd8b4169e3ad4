// Kept bytes as the editor holds them (shared/kept_bytes.h), for tests that build such text.
#pragma once

#include <string>
#include <string_view>

#include "shared/kept_bytes.h"

namespace dravik::testing {

// Each byte of `bytes` as a kept byte.
inline std::string kept(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) append_kept_byte(text, static_cast<unsigned char>(byte));
    return text;
}

}  // namespace dravik::testing

// HZ-GB-2312, the seven-bit form of GB 2312 that mail and news pages used: "~{" shifts into pairs
// of GB 2312 bytes with their top bits cleared, "~}" back into ASCII, "~~" is a tilde. The
// system's converter does not know it, so it is written here on top of the GB 2312 converter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/encoded_text.h"
#include "shared/unencodable_characters.h"

namespace dravik {

inline constexpr std::string_view hz_gb_2312 = "HZ-GB-2312";

// The bytes as UTF-8, or nothing where they are no HZ text.
std::optional<std::string> decode_hz(std::string_view bytes);

// UTF-8 text in HZ, each character GB 2312 lacks written by `write` (for the part of the page
// `offset` bytes into it); fails at a byte that is no UTF-8.
encoded_text encode_hz(std::string_view text, unencodable_writer& write, std::size_t offset);

}  // namespace dravik

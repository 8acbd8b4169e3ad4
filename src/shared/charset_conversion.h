// Converting between UTF-8 and the charsets the C library's converter knows (iconv).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/encoded_text.h"

namespace dravik {

// Whether the converter knows `charset` both ways.
bool is_known_charset(const std::string& charset);

// The bytes as UTF-8; nothing when the charset is unknown or the bytes are not valid in it.
std::optional<std::string> decode_charset(std::string_view bytes, const std::string& charset);

// UTF-8 text in `charset`, with a numeric character reference for each character the charset
// lacks. Fails at a byte that is no valid UTF-8 or a character whose reference cannot be written
// either; with `failed_at` at the text's end when the charset is unknown.
encoded_text encode_charset(std::string_view text, const std::string& charset);

}  // namespace dravik

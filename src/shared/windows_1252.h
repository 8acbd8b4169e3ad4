// The Windows-1252 code page as web browsers define it: every one of the 256 byte values stands
// for a character (the five bytes the code page leaves unassigned stand for the control characters
// of the same number), so any file decodes and encodes back unchanged.
#pragma once

#include <string>
#include <string_view>

#include "shared/encoded_text.h"
#include "shared/file_content.h"

namespace dravik {

// How many bytes are above 0x7F, counted eight at a time.
std::size_t count_non_ascii_bytes(std::string_view bytes);

// The bytes as UTF-8.
std::string decode_windows_1252(std::string_view bytes);
// The same, in the bytes' own storage when they are all ASCII (and so their own UTF-8): a large
// page then costs one look at its bytes, and no second copy of it.
std::string decode_windows_1252(std::string&& bytes);
// UTF-8 text as Windows-1252; a character the code page lacks becomes a numeric character
// reference, or a CSS or script escape in a style or script element. Fails at the first byte that is no valid UTF-8.
// With `kept_bytes`, each kept-byte character (kept_bytes.h) is written as its byte.
encoded_text encode_windows_1252(std::string_view text, bool kept_bytes = false,
                                 file_content content = file_content::page);

}  // namespace dravik

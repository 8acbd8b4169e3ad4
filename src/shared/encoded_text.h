// The outcome of writing UTF-8 text in a page's encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravik {

struct encoded_text {
    bool ok = true;
    std::string bytes;         // the encoded page when ok
    std::size_t failed_at = 0;  // otherwise, the offset in the text of the character that could not be written
    std::size_t stand_ins = 0;  // characters the encoding lacks, written as references or escapes
    // Of them, those written where nothing reads a stand-in (the text of an xmp element), so that
    // the page shows the reference as written.
    std::size_t unreadable_stand_ins = 0;
};

// "&#<n>;", which a page reads as the character whatever its encoding.
inline std::string numeric_character_reference(char32_t code_point) {
    return "&#" + std::to_string(static_cast<std::uint32_t>(code_point)) + ";";
}

}  // namespace dravik

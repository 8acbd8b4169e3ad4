/*
 * Swaps each printable, non-blank ASCII character with its partner half the range away, so the
 * length stays the same.
 */
#include "shared/password_scramble.h"

namespace dravik {

std::string scramble_text(std::string_view text) {
    constexpr int first = '!', last = '~', half = (last - first + 1) / 2;
    std::string out(text);
    for (char& c : out) {
        int byte = static_cast<unsigned char>(c);
        if (byte < first || byte > last) continue;
        // "A" (65) is below 33 + 47 = 80 and becomes "p" (112), which is not below 80 and goes
        // back to 65.
        c = static_cast<char>(byte < first + half ? byte + half : byte - half);
    }
    return out;
}

}  // namespace dravik

#include "platform/utf8.h"

namespace dravik {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8_sequence_length(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t need;
    if (lead < 0x80) return 1;
    else if (lead >= 0xC2 && lead <= 0xDF) need = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) need = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) need = 4;
    else return 1;
    if (pos + need > text.size()) return 1;
    auto second = static_cast<unsigned char>(text[pos + 1]);
    // Overlong forms, surrogates and code points past U+10FFFF are invalid.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 1;
    for (std::size_t i = 1; i < need; ++i)
        if (!continuation(static_cast<unsigned char>(text[pos + i]))) return 1;
    return need;
}

std::size_t utf8_previous(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    // Walk back over at most three continuation bytes, then check the sequence reaches `pos`.
    std::size_t start = pos - 1;
    std::size_t back = 0;
    while (start > 0 && back < 3 && continuation(static_cast<unsigned char>(text[start]))) {
        --start;
        ++back;
    }
    if (start + utf8_sequence_length(text, start) == pos) return start;
    return pos - 1;
}

std::size_t utf8_count(std::string_view text, std::size_t end) {
    if (end > text.size()) end = text.size();
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < end; pos = utf8_next(text, pos)) ++count;
    return count;
}

bool utf8_valid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) { ++pos; continue; }
        std::size_t n = utf8_sequence_length(text, pos);
        if (n == 1) return false;
        pos += n;
    }
    return true;
}

}  // namespace dravik

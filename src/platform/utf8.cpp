#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dravik {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether a byte is where valid UTF-8 allows it, judged by itself and the three bytes before it
// (0 before the text): a continuation byte exactly where a lead byte before calls for one, no
// byte that never starts a sequence, and none of the second bytes that make an overlong form, a
// surrogate or a code point past U+10FFFF. Text is valid UTF-8 exactly when all its bytes pass
// and it does not end inside a sequence. Bitwise operators, not logical ones: no branch, so the
// compiler judges many bytes at once.
inline unsigned char out_of_place(unsigned char byte, unsigned char before, unsigned char second_before,
                                  unsigned char third_before) {
    using byte_flag = unsigned char;
    const byte_flag wanted = byte_flag(before >= 0xC0) | byte_flag(second_before >= 0xE0) | byte_flag(third_before >= 0xF0);
    const byte_flag never = byte_flag(byte == 0xC0) | byte_flag(byte == 0xC1) | byte_flag(byte >= 0xF5);
    const byte_flag excluded = (byte_flag(before == 0xE0) & byte_flag(byte < 0xA0)) | (byte_flag(before == 0xED) & byte_flag(byte > 0x9F)) |
                               (byte_flag(before == 0xF0) & byte_flag(byte < 0x90)) | (byte_flag(before == 0xF4) & byte_flag(byte > 0x8F));
    return static_cast<byte_flag>((byte_flag((byte & 0xC0) == 0x80) ^ wanted) | never | excluded);
}

// Whether every byte of bytes[from, to) (from >= 3) is in place: pages of any script cost what
// ASCII costs. Clang, left to itself, judges only four bytes at once here.
bool bytes_in_place(const unsigned char* bytes, std::size_t from, std::size_t to) {
    unsigned char wrong = 0;
#if defined(__clang__)
#pragma clang loop vectorize_width(32) interleave_count(1)
#endif
    for (std::size_t i = from; i < to; ++i) wrong |= out_of_place(bytes[i], bytes[i - 1], bytes[i - 2], bytes[i - 3]);
    return wrong == 0;
}

// The first invalid byte from `pos` on, `pos` being the start of a sequence, one sequence at a time.
std::size_t invalid_offset_from(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        pos += ascii_run_length(text, pos);
        if (pos == text.size()) break;
        std::size_t n = utf8_sequence_length(text, pos);
        if (n == 1) return pos;
        pos += n;
    }
    return text.size();
}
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

std::size_t utf8_character_start(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    std::size_t start = pos;
    while (start > 0 && pos - start < 3 && continuation(static_cast<unsigned char>(text[start]))) --start;
    return start + utf8_sequence_length(text, start) > pos ? start : pos;
}

std::size_t utf8_count(std::string_view text, std::size_t end) {
    if (end > text.size()) end = text.size();
    // Runs of ASCII are counted eight bytes at a time: the caret's column on a line of a hundred
    // megabytes counted one sequence at a time cost a third of a second.
    const std::string_view counted = text.substr(0, end);
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < end;) {
        const std::size_t ascii = ascii_run_length(counted, pos);
        count += ascii;
        pos += ascii;
        if (pos < end) {
            pos = utf8_next(text, pos);
            ++count;
        }
    }
    return count;
}

std::size_t ascii_run_length(std::string_view text, std::size_t from) {
    const char* begin = text.data() + from;
    const char* end = text.data() + text.size();
    const char* p = begin;
    for (std::uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
    return static_cast<std::size_t>(p - begin);
}

std::size_t utf8_invalid_offset(std::string_view text) {
    // Whole blocks are checked at once. Where something is wrong from `from` on, with every byte
    // before it in place, the bytes are walked one sequence at a time to find the offset, from the
    // start of a sequence before `from` that reaches no further than it: a sequence is at most
    // four bytes, so the first byte three back that is no continuation byte.
    constexpr std::size_t block = 256;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const auto walk_from = [&](std::size_t from) {
        std::size_t start = from >= 3 ? from - 3 : 0;
        while (start > 0 && continuation(bytes[start])) --start;
        return invalid_offset_from(text, start);
    };
    if (size < 4) return invalid_offset_from(text, 0);
    if (out_of_place(bytes[0], 0, 0, 0) | out_of_place(bytes[1], bytes[0], 0, 0) | out_of_place(bytes[2], bytes[1], bytes[0], 0))
        return invalid_offset_from(text, 0);
    for (std::size_t from = 3; from < size; from += block)
        if (!bytes_in_place(bytes, from, std::min(size, from + block))) return walk_from(from);
    const bool ends_inside = bytes[size - 1] >= 0xC0 || bytes[size - 2] >= 0xE0 || bytes[size - 3] >= 0xF0;
    return ends_inside ? walk_from(size) : size;
}

bool utf8_valid(std::string_view text) { return utf8_invalid_offset(text) == text.size(); }

std::optional<char32_t> utf8_decode(std::string_view text, std::size_t pos) {
    const std::size_t n = utf8_sequence_length(text, pos);
    if (n == 0) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (n == 1) return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    static constexpr unsigned char lead_bits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & lead_bits[n];
    for (std::size_t i = 1; i < n; ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return code;
}

void utf8_append(std::string& out, char32_t code_point) {
    auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (code_point < 0x80) {
        byte(code_point);
    } else if (code_point < 0x800) {
        byte(0xC0 | (code_point >> 6));
        byte(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        byte(0xE0 | (code_point >> 12));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    } else {
        byte(0xF0 | (code_point >> 18));
        byte(0x80 | ((code_point >> 12) & 0x3F));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    }
}

std::string utf8_from_windows_1252(std::string_view bytes) {
    // 0x80 to 0x9F; the rest of the upper half is Latin-1.
    static constexpr char16_t high_controls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            utf8_append(out, byte < 0xA0 ? high_controls[byte - 0x80] : byte);
    }
    return out;
}

std::string utf8_or_windows_1252(std::string_view bytes) {
    return utf8_valid(bytes) ? std::string(bytes) : utf8_from_windows_1252(bytes);
}

}  // namespace dravik

#include "shared/line_ends.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/utf8.h"

namespace dravik {

namespace {

// Copies the sixteen bytes at `from` and answers how many of them come before the first CR or
// non-ASCII byte: 16 when there is none.
std::size_t copy_plain_run(const char* from, char* to) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
    const int special = _mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
    return special == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(special)));
#else
    std::memcpy(to, from, 16);
    std::size_t plain = 0;
    while (plain < 16 && static_cast<unsigned char>(from[plain]) < 0x80 && from[plain] != '\r') ++plain;
    return plain;
#endif
}

}  // namespace

line_end_style line_ends_of(std::string_view text) {
    const bool has_cr = std::memchr(text.data(), '\r', text.size()) != nullptr;
    const bool has_lf = std::memchr(text.data(), '\n', text.size()) != nullptr;
    return !has_cr && has_lf ? line_end_style::lf : line_end_style::crlf;
}

std::string_view line_end_name(line_end_style ends) { return ends == line_end_style::lf ? "LF" : "CR LF"; }

std::size_t append_utf8_with_lf_line_ends(std::string& out, std::string_view text) {
    const std::size_t kept = out.size();
    // Written in place, never ahead of the reading: a page of megabytes is read once, sixteen
    // bytes at a time up to the next CR or non-ASCII byte.
    out.resize(kept + text.size());
    char* const start = out.data() + kept;
    char* to = start;
    std::size_t at = 0;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    while (at < text.size()) {
        if (text.size() - at >= 16) {
            const std::size_t plain = copy_plain_run(text.data() + at, to);
            at += plain;
            to += plain;
            if (plain == 16) continue;
        }
        if (byte(at) < 0x80) {
            // A CR is left out where an LF follows it; a lone one, and the last bytes, are copied.
            if (byte(at) != '\r' || at + 1 == text.size() || byte(at + 1) != '\n') *to++ = text[at];
            ++at;
            continue;
        }
        // The characters of a word written in another script come one after another.
        do {
            // Latin, Greek and Cyrillic letters take two bytes: told here, the rest by the reader.
            const bool two_bytes = byte(at) >= 0xC2 && byte(at) <= 0xDF && at + 1 < text.size() && (byte(at + 1) & 0xC0) == 0x80;
            const std::size_t length = two_bytes ? 2 : utf8_sequence_length(text, at);
            if (length == 1) {
                out.resize(kept);
                return at;
            }
            // Four bytes where the text has them, so the copy is a plain move; the bytes past the
            // character are written again next.
            if (text.size() - at >= 4)
                std::memcpy(to, text.data() + at, 4);
            else
                std::memcpy(to, text.data() + at, length);
            to += length;
            at += length;
        } while (at < text.size() && byte(at) >= 0x80);
    }
    out.resize(kept + static_cast<std::size_t>(to - start));
    return text.size();
}

}  // namespace dravik

#include "shared/windows_1252.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/utf8.h"
#include "shared/kept_bytes.h"
#include "shared/unencodable_characters.h"

namespace dravik {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> upper_controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t character_of(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? upper_controls[byte - 0x80] : byte; }

// The UTF-8 form of every byte above 0x7F: at most three bytes, the length in the fourth.
struct utf8_forms {
    std::array<std::array<char, 4>, 128> form{};
    utf8_forms() {
        for (int byte = 0x80; byte < 0x100; ++byte) {
            std::string out;
            utf8_append(out, character_of(static_cast<unsigned char>(byte)));
            std::memcpy(form[byte - 0x80].data(), out.data(), out.size());
            form[byte - 0x80][3] = static_cast<char>(out.size());
        }
    }
};

const utf8_forms& forms() {
    static const utf8_forms table;
    return table;
}

// The byte that stands for `c`, or -1.
int byte_of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < upper_controls.size(); ++i)
        if (upper_controls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

std::size_t count_non_ascii_bytes(std::string_view bytes) {
    std::size_t count = 0;
    std::size_t p = 0;
    for (std::uint64_t word; bytes.size() - p >= 8; p += 8) {
        std::memcpy(&word, bytes.data() + p, 8);
        // The top bit of each byte moved to its bottom bit, summed into the top byte by the
        // multiplication: no population-count instruction is assumed of the processor.
        count += static_cast<std::size_t>((((word & 0x8080808080808080ULL) >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; p < bytes.size(); ++p) count += static_cast<unsigned char>(bytes[p]) >> 7;
    return count;
}

namespace {

// The bytes as UTF-8, the first `ascii` of them known to be ASCII.
std::string windows_1252_after_ascii(std::string_view bytes, std::size_t ascii) {
    const utf8_forms& table = forms();
    // Each byte above 0x7F takes at most two bytes more; counting them costs far less than
    // clearing room for three bytes a byte.
    const std::size_t upper = count_non_ascii_bytes(bytes.substr(ascii));
    std::string out;
    out.resize(bytes.size() + 2 * upper);
    std::memcpy(out.data(), bytes.data(), ascii);
    char* to = out.data() + ascii;
    for (std::size_t p = ascii; p < bytes.size();) {
        for (; p < bytes.size() && static_cast<unsigned char>(bytes[p]) >= 0x80; ++p) {
            const std::array<char, 4>& form = table.form[static_cast<unsigned char>(bytes[p]) - 0x80];
            std::memcpy(to, form.data(), 3);
            to += form[3];
        }
        const std::size_t run = ascii_run_length(bytes, p);
        std::memcpy(to, bytes.data() + p, run);
        to += run;
        p += run;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

}  // namespace

std::string decode_windows_1252(std::string_view bytes) {
    return windows_1252_after_ascii(bytes, ascii_run_length(bytes, 0));
}

std::string decode_windows_1252(std::string&& bytes) {
    const std::size_t ascii = ascii_run_length(bytes, 0);
    if (ascii == bytes.size()) return std::move(bytes);
    return windows_1252_after_ascii(bytes, ascii);
}

encoded_text encode_windows_1252(std::string_view text, bool kept_bytes, file_content content) {
    unencodable_writer write(text, content);
    encoded_text encoded;
    std::string& out = encoded.bytes;
    out.reserve(text.size());
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t run = ascii_run_length(text, p);
        out.append(text.substr(p, run));
        p += run;
        if (p == text.size()) break;
        // The Latin-1 letters, most of what a page in this code page holds beyond ASCII, are
        // their own byte: C3 xx and C2 A0..BF need no decoding.
        const auto lead = static_cast<unsigned char>(text[p]);
        const auto next = p + 1 < text.size() ? static_cast<unsigned char>(text[p + 1]) : 0;
        if ((lead == 0xC3 && (next & 0xC0) == 0x80) || (lead == 0xC2 && next >= 0xA0 && next <= 0xBF)) {
            out += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
            p += 2;
            continue;
        }
        if (const std::optional<unsigned char> kept = kept_bytes ? kept_byte_at(text, p) : std::nullopt) {
            out += static_cast<char>(*kept);
            p += kept_byte_length;
            continue;
        }
        const std::optional<char32_t> c = utf8_decode(text, p);
        if (!c) return {false, "", p};
        const int byte = byte_of(*c);
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            out += write(p, *c);
        }
        p += utf8_sequence_length(text, p);
    }
    write.count_into(encoded);
    return encoded;
}

}  // namespace dravik

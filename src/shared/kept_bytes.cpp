/*
 * Carries bytes that do not decode through UTF-8 text by giving each a four-byte character of its
 * own, U+10FE00 plus the byte's value, and turns these back into raw bytes on the way out. Reading
 * UTF-8 or UTF-16 makes such characters; restoring or UTF-16 encoding undoes them. Both readers
 * also split a genuine character of that range into kept bytes, so the two kinds cannot be
 * confused. For inserted text, kept characters beyond those it replaces are turned into ordinary
 * visible ones.
 */
#include "shared/kept_bytes.h"

#include <array>
#include <cstring>

#include "platform/utf8.h"
#include "shared/windows_1252.h"

namespace dravik {

namespace {

constexpr unsigned char kept_lead = 0xF4;
constexpr unsigned char kept_second = 0x8F;

// Whether the four bytes at `offset` are a kept-byte character, and so U+10FE00 to U+10FEFF.
bool is_kept_character(std::string_view text, std::size_t offset) {
    // The subtraction is unsigned, so `offset` must not exceed the size: a larger one would wrap
    // and let the reads below run past the end.
    if (text.size() - offset < kept_byte_length) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    return byte(0) == kept_lead && byte(1) == kept_second && byte(2) >= 0xB8 && byte(2) <= 0xBB &&
           (byte(3) & 0xC0) == 0x80;
}

// Calls `each` with the offset of every kept-byte character, found by its lead byte at memory
// speed: ordinary text has none.
template <typename each_kept>
void for_each_kept(std::string_view text, each_kept&& each) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    for (const char* at = start; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, kept_lead, static_cast<std::size_t>(end - at)));
        if (!at) return;
        const auto offset = static_cast<std::size_t>(at - start);
        if (is_kept_character(text, offset)) {
            each(offset);
            // The loop's own increment adds the fourth byte; a lead byte that fails the test is
            // stepped over alone.
            at += kept_byte_length - 1;
        }
    }
}

}  // namespace

void append_kept_byte(std::string& text, unsigned char byte) {
    utf8_append(text, first_kept_byte_character + byte);
}

std::optional<unsigned char> kept_byte_at(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || !is_kept_character(text, offset)) return std::nullopt;
    // The third byte's low two bits are the value's top two and the fourth byte gives the other
    // six: F4 8F BB A9 yields 3 << 6 | 0x29, which is 0xE9.
    return static_cast<unsigned char>(((static_cast<unsigned char>(text[offset + 2]) & 0x03) << 6) |
                                      (static_cast<unsigned char>(text[offset + 3]) & 0x3F));
}

std::size_t count_kept_bytes(std::string_view text) {
    std::size_t count = 0;
    for_each_kept(text, [&count](std::size_t) { ++count; });
    return count;
}

utf8_keeping utf8_keeping_bytes(std::string_view bytes) {
    utf8_keeping read;
    read.text.reserve(bytes.size() + 16);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t run = ascii_run_length(bytes, at);
        read.text.append(bytes.substr(at, run));
        at += run;
        while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) >= 0x80) {
            const std::size_t length = utf8_sequence_length(bytes, at);
            // A character of the kept range in the file is its four bytes, so it is written back
            // as those bytes and never taken for bytes kept elsewhere.
            const bool keep = length == 1 || is_kept_character(bytes, at);
            if (!keep) {
                read.text.append(bytes.substr(at, length));
                at += length;
                continue;
            }
            for (std::size_t i = 0; i < length; ++i) {
                // `at` still points at the byte being kept, so `first_kept` is an offset into the
                // input, not into the longer output.
                if (read.kept == 0) read.first_kept = at;
                ++read.kept;
                append_kept_byte(read.text, static_cast<unsigned char>(bytes[at++]));
            }
        }
    }
    return read;
}

std::string with_kept_bytes_restored(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for_each_kept(text, [&](std::size_t offset) {
        out.append(text.substr(from, offset - from));
        out += static_cast<char>(*kept_byte_at(text, offset));
        from = offset + kept_byte_length;
    });
    // With no kept character found, `from` is still 0 and this copies the whole text.
    out.append(text.substr(from));
    return out;
}

namespace {

// What a kept byte from elsewhere is written as: its Windows-1252 character when that is one
// a reader sees; else U+FFFD, as a browser shows a byte that is no character.
std::string character_kept_byte_stands_for(unsigned char byte) {
    const std::string character = decode_windows_1252(std::string(1, static_cast<char>(byte)));
    // C2 80 to C2 9F are the C1 control characters; C2 A0, the no-break space, passes as a
    // character.
    const bool control = byte < 0x80 || (character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
                                         static_cast<unsigned char>(character[1]) < 0xA0);
    return control ? std::string("\xEF\xBF\xBD") : character;
}

}  // namespace

// Counts each kept byte value in both texts and takes a value as foreign when `inserted` holds
// more of it than `removed`. Every occurrence of a foreign value is then replaced, not just the
// surplus: with one kept 0xE9 removed and two inserted, both become é. An empty result means that
// `inserted` needs no change.
std::optional<std::string> kept_bytes_of_elsewhere_as_characters(std::string_view removed, std::string_view inserted) {
    std::array<std::size_t, 256> coming{};
    bool any = false;
    for_each_kept(inserted, [&](std::size_t offset) {
        ++coming[*kept_byte_at(inserted, offset)];
        any = true;
    });
    if (!any) return std::nullopt;
    std::array<std::size_t, 256> held{};
    for_each_kept(removed, [&](std::size_t offset) { ++held[*kept_byte_at(removed, offset)]; });
    bool foreign = false;
    for (std::size_t byte = 0; byte < 256; ++byte) foreign = foreign || coming[byte] > held[byte];
    if (!foreign) return std::nullopt;
    std::string out;
    out.reserve(inserted.size());
    std::size_t from = 0;
    for_each_kept(inserted, [&](std::size_t offset) {
        const unsigned char byte = *kept_byte_at(inserted, offset);
        // Returning without moving `from` leaves this character in the run that the next append
        // copies.
        if (coming[byte] <= held[byte]) return;
        out.append(inserted.substr(from, offset - from));
        out += character_kept_byte_stands_for(byte);
        from = offset + kept_byte_length;
    });
    out.append(inserted.substr(from));
    return out;
}

}  // namespace dravik

namespace dravik {

utf8_keeping utf16_keeping_bytes(std::string_view bytes, bool big_endian) {
    utf8_keeping read;
    read.text.reserve(bytes.size() / 2 * 3);
    const auto unit_at = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(big_endian ? (first << 8) | second : (second << 8) | first);
    };
    const auto keep = [&](std::size_t at, std::size_t length) {
        if (read.kept == 0) read.first_kept = at;
        read.kept += length;
        for (std::size_t i = 0; i < length; ++i) append_kept_byte(read.text, static_cast<unsigned char>(bytes[at + i]));
    };
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = unit_at(at);
        if (unit < 0xD800 || unit > 0xDFFF) {
            utf8_append(read.text, unit);
            continue;
        }
        // The length test comes before the reads of the second unit, so a high surrogate at the
        // very end counts as unpaired and its two bytes are kept.
        const bool paired = unit < 0xDC00 && at + 3 < bytes.size() && unit_at(at + 2) >= 0xDC00 && unit_at(at + 2) <= 0xDFFF;
        if (!paired) {
            keep(at, 2);
            continue;
        }
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
        const char32_t character = 0x10000 + ((unit - 0xD800) << 10) + (unit_at(at + 2) - 0xDC00);
        // A character of the kept range in the file is kept as its four bytes, as in UTF-8.
        if (character >= first_kept_byte_character && character <= first_kept_byte_character + 0xFF)
            keep(at, 4);
        else
            utf8_append(read.text, character);
        // Skips the pair's second unit; the loop's own step covers the first.
        at += 2;
    }
    // An input of odd length leaves one byte that forms no unit.
    if (at < bytes.size()) keep(at, 1);
    return read;
}

encoded_text encode_utf16_keeping(std::string_view text, bool big_endian) {
    encoded_text out;
    out.bytes.reserve(text.size() * 2);
    const auto put = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out.bytes += big_endian ? high : low;
        out.bytes += big_endian ? low : high;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<unsigned char> kept = kept_byte_at(text, at)) {
            // Written without regard to `big_endian`, because kept bytes already stand in file
            // order; swapping them would change the original bytes.
            out.bytes += static_cast<char>(*kept);
            at += kept_byte_length;
            continue;
        }
        const std::optional<char32_t> character = utf8_decode(text, at);
        // Text that does not decode gives up the whole result, and the last field tells the offset
        // in `text` where it stopped.
        if (!character) return {false, "", at};
        for_each_utf16_unit(*character, put);
        at += utf8_sequence_length(text, at);
    }
    return out;
}

}  // namespace dravik

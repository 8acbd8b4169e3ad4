#include "shared/kept_bytes.h"

#include <cstring>

#include "platform/utf8.h"

namespace dravik {

namespace {

constexpr unsigned char kept_lead = 0xF4;
constexpr unsigned char kept_second = 0x8F;

// Whether the four bytes at `offset` are a kept-byte character, and so U+10FE00 to U+10FEFF.
bool is_kept_character(std::string_view text, std::size_t offset) {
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
    out.append(text.substr(from));
    return out;
}

}  // namespace dravik

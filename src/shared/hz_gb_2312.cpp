/*
 * Turns HZ text into UTF-8 and back, handling the tilde escapes here and leaving the characters
 * between them to the GB2312 converter. Decoding gives up on the whole text at the first malformed
 * escape or top-bit byte. Encoding copies ASCII with its tildes doubled and converts the other
 * bytes run by run.
 */
#include "shared/hz_gb_2312.h"

#include "shared/charset_conversion.h"

namespace dravik {

namespace {

constexpr std::string_view gb_2312 = "GB2312";

bool is_hz_byte(char c) { return c >= 0x21 && c <= 0x7E; }

}  // namespace

std::optional<std::string> decode_hz(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        if (c != '~') {
            text += c;
            ++at;
            continue;
        }
        if (at + 1 == bytes.size()) return std::nullopt;
        const char next = bytes[at + 1];
        at += 2;
        if (next == '~') {
            text += '~';
        } else if (next == '\n') {
            continue;  // a line broken only to keep lines short
        } else if (next == '{') {
            std::string pairs;
            // Stepping by two means "~}" ends the run only where a pair would begin; a tilde as
            // second byte followed by "}" stays data.
            for (; at + 1 < bytes.size() && is_hz_byte(bytes[at]) && is_hz_byte(bytes[at + 1]); at += 2) {
                if (bytes[at] == '~' && bytes[at + 1] == '}') break;
                // Sets the top bits the converter expects: "VP", 0x56 0x50, becomes 0xD6 0xD0.
                pairs += static_cast<char>(bytes[at] | 0x80);
                pairs += static_cast<char>(bytes[at + 1] | 0x80);
            }
            // A line end, a leftover single byte or the end of the input also stops the loop;
            // without "~}" there the text is refused.
            if (!bytes.substr(at).starts_with("~}")) return std::nullopt;
            at += 2;
            const std::optional<std::string> run = decode_charset(pairs, std::string(gb_2312));
            if (!run) return std::nullopt;
            text += *run;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

encoded_text encode_hz(std::string_view text, unencodable_writer& write, std::size_t offset) {
    encoded_text encoded;
    std::string& out = encoded.bytes;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            out += text[at] == '~' ? "~~" : std::string(1, text[at]);
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
        // GB 2312 writes each character it has as two bytes with their top bits set, and a
        // stand-in for each it lacks in ASCII.
        const encoded_text run = encode_charset(text.substr(at, end - at), std::string(gb_2312), write, offset + at);
        // `at` turns a position in the run into one in `text`; `offset` is not added.
        if (!run.ok) return {false, "", at + run.failed_at};
        bool shifted = false;
        for (std::size_t i = 0; i < run.bytes.size();) {
            const bool wide = static_cast<unsigned char>(run.bytes[i]) >= 0x80 && i + 1 < run.bytes.size();
            // A shift is written only where the kind changes, so neighbouring pairs share one
            // "~{".
            if (wide != shifted) out += wide ? "~{" : "~}";
            shifted = wide;
            if (wide) {
                out += static_cast<char>(run.bytes[i] & 0x7F);
                out += static_cast<char>(run.bytes[i + 1] & 0x7F);
                i += 2;
            } else {
                out += run.bytes[i] == '~' ? "~~" : std::string(1, run.bytes[i]);
                ++i;
            }
        }
        // The outer loop copies ASCII unshifted, so each run must close its own shift.
        if (shifted) out += "~}";
        at = end;
    }
    return encoded;
}

}  // namespace dravik

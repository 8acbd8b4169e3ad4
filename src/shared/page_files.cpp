#include "shared/page_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/utf8.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

std::string unwritable(std::string_view text, std::size_t at, const page_encoding& encoding) {
    const std::string in = " in " + encoding_name(encoding);
    if (at >= text.size()) return "the text cannot be written" + in + ": the system knows no such encoding";
    const std::optional<char32_t> character = utf8_decode(text, at);
    char code[32];
    if (!character) {
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        return "the byte " + std::string(code) + " at offset " + std::to_string(at) + " is no character and cannot be written" + in;
    }
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*character));
    return "the character \"" + std::string(text.substr(at, utf8_sequence_length(text, at))) + "\" (" + code +
           ") cannot be written" + in;
}

}  // namespace

page_read_result read_page_file(const std::string& path) {
    file_read_result read = read_whole_file(path);
    if (!read.ok) return {false, "", {}, std::move(read.error)};
    decoded_page page = decode_page(std::move(read.bytes));
    return {true, std::move(page.text), page.encoding, ""};
}

file_write_result write_page_file(const std::string& path, std::string_view text, const page_encoding& encoding) {
    const encoded_text encoded = encode_page(text, encoding);
    if (!encoded.ok) return {false, EILSEQ, unwritable(text, encoded.failed_at, encoding)};
    return write_file_replacing(path, encoded.bytes);
}

}  // namespace dravik

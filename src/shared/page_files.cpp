#include "shared/page_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/utf8.h"
#include "shared/kept_bytes.h"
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

// The offset in `text` of the character at `offset` in its form with LF line ends.
std::size_t offset_before_lf_line_ends(std::string_view text, std::size_t offset) {
    std::size_t dropped = 0;
    for (std::size_t cr = text.find("\r\n"); cr != std::string_view::npos && cr - dropped < offset;
         cr = text.find("\r\n", cr + 2))
        ++dropped;
    return offset + dropped;
}

}  // namespace

page_read_result read_page_file(const std::string& path, std::string_view header_charset,
                                std::optional<file_content> content) {
    file_read_result read = read_whole_file(path);
    if (!read.ok) return {false, "", {}, std::move(read.error)};
    const std::uint64_t size = read.bytes.size();
    decoded_page page;
    try {
        page = decode_page(std::move(read.bytes), header_charset, content.value_or(content_of_file(path)));
    } catch (const std::bad_alloc&) {
        // Its text takes more room than its bytes, and that room is not there.
        return {false, "", {}, too_large_description(size)};
    }
    // A text holding NUL bytes is no text whose lines can be told: it is written back as it came.
    const bool has_nul = std::memchr(page.text.data(), '\0', page.text.size()) != nullptr;
    page.encoding.line_ends = has_nul ? line_end_style::crlf : line_ends_of(page.text);
    std::string notice = kept_bytes_notice(page);
    if (const std::string declaration = declaration_notice(page); !declaration.empty())
        notice += (notice.empty() ? "" : ". ") + declaration;
    return {true, std::move(page.text), std::move(page.encoding), "", std::move(notice)};
}

encoded_text page_file_bytes(std::string_view text, const page_encoding& encoding) {
    if (encoding.line_ends != line_end_style::lf) return encode_page(text, encoding);
    // The line ends are restored on the UTF-8 text, character by character, never in the bytes
    // of a wider encoding; a UTF-8 file is that text after its byte-order mark (an empty text's
    // bytes), if it has one.
    const bool utf8 = encoding.kind == page_encoding::form::utf8;
    encoded_text file = utf8 ? encode_page({}, encoding) : encoded_text{};
    if (const std::size_t invalid = append_utf8_with_lf_line_ends(file.bytes, text); invalid != text.size())
        return {false, "", invalid};
    if (utf8) {
        if (encoding.kept_bytes) file.bytes = with_kept_bytes_restored(file.bytes);
        return file;
    }
    encoded_text encoded = encode_page(file.bytes, encoding);
    if (!encoded.ok) encoded.failed_at = offset_before_lf_line_ends(text, encoded.failed_at);
    return encoded;
}

file_write_result write_page_file(const std::string& path, std::string_view text, const page_encoding& encoding,
                                  bool scratch) {
    const encoded_text encoded = page_file_bytes(text, encoding);
    if (!encoded.ok) return {false, EILSEQ, unwritable(text, encoded.failed_at, encoding)};
    return scratch ? write_private_scratch_file(path, encoded.bytes) : write_file_replacing(path, encoded.bytes);
}

}  // namespace dravik

#include "shared/page_encoding.h"

#include <algorithm>
#include <array>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/charset_conversion.h"
#include "shared/windows_1252.h"

namespace dravik {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16le_mark = "\xFF\xFE";
constexpr std::string_view utf16be_mark = "\xFE\xFF";
constexpr std::size_t declaration_window = 1024;

using form = page_encoding::form;

// Labels browsers read as another charset: Latin-1 and ASCII pages are Windows-1252 pages, and
// a Shift_JIS page is the Windows variant, where 0x5C is the backslash.
struct charset_alias {
    std::string_view label;
    std::string_view charset;  // "" for Windows-1252
};
constexpr std::array<charset_alias, 16> aliases = {{
    {"windows-1252", ""}, {"cp1252", ""}, {"x-cp1252", ""}, {"iso-8859-1", ""}, {"iso8859-1", ""},
    {"iso_8859-1", ""}, {"latin1", ""}, {"l1", ""}, {"us-ascii", ""}, {"ascii", ""},
    {"shift_jis", "CP932"}, {"shift-jis", "CP932"}, {"sjis", "CP932"}, {"x-sjis", "CP932"},
    {"ms_kanji", "CP932"}, {"windows-31j", "CP932"},
}};

// Charsets whose bytes are not ASCII where markup is, so a declaration written in ASCII cannot
// be theirs.
bool ascii_incompatible_label(std::string_view label) {
    for (std::string_view wide : {"utf-16", "utf16", "utf-32", "utf32", "ucs-2", "ucs2", "ucs-4", "ucs4", "utf-7", "utf7"})
        if (label.starts_with(wide)) return true;
    return false;
}

// The converter's name for a declared charset.
std::string converter_name(const page_encoding& encoding) {
    const std::string label = to_ascii_lower(encoding.charset);
    for (const charset_alias& alias : aliases)
        if (alias.label == label) return std::string(alias.charset);
    return encoding.charset;
}

std::optional<page_encoding> encoding_for_label(const std::string& label) {
    if (label == "utf-8" || label == "utf8") return page_encoding{};
    if (ascii_incompatible_label(label)) return std::nullopt;
    for (const charset_alias& alias : aliases)
        if (alias.label == label && alias.charset.empty()) return page_encoding{form::windows_1252, false, ""};
    page_encoding declared{form::charset, false, to_ascii_upper(label)};
    if (!is_known_charset(converter_name(declared))) return std::nullopt;
    return declared;
}

std::string_view mark_of(const page_encoding& encoding) {
    if (!encoding.byte_order_mark) return "";
    switch (encoding.kind) {
    case form::utf8: return utf8_mark;
    case form::utf16le: return utf16le_mark;
    case form::utf16be: return utf16be_mark;
    default: return "";
    }
}

// The text of the bytes after the mark, or nothing when they are not valid in `encoding`.
std::optional<std::string> decode_body(std::string_view body, const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: return utf8_valid(body) ? std::optional<std::string>(body) : std::nullopt;
    case form::utf16le: return decode_charset(body, "UTF-16LE");
    case form::utf16be: return decode_charset(body, "UTF-16BE");
    case form::windows_1252: return decode_windows_1252(body);
    case form::charset: return decode_charset(body, converter_name(encoding));
    }
    return std::nullopt;
}

// Whether the declared charset reads the page's markup as other characters than ASCII (as the
// EBCDIC code pages do): the declaration, found as ASCII, cannot then be the page's own. The
// head up to its first byte that is not ASCII (or an escape, which shifts some charsets into
// other letters) is markup and text in ASCII whatever the page's charset, and must decode to
// itself.
bool ascii_incompatible(std::string_view bytes, const page_encoding& declared) {
    std::string_view head = bytes.substr(0, declaration_window);
    const auto not_plain = std::find_if(head.begin(), head.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == '\x1B';
    });
    head = head.substr(0, static_cast<std::size_t>(not_plain - head.begin()));
    const std::optional<std::string> read = decode_body(head, declared);
    return !read || *read != head;
}

encoded_text encode_body(std::string_view text, const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: {
        const std::size_t invalid = utf8_invalid_offset(text);
        return invalid == text.size() ? encoded_text{true, std::string(text), 0} : encoded_text{false, "", invalid};
    }
    case form::utf16le: return encode_charset(text, "UTF-16LE");
    case form::utf16be: return encode_charset(text, "UTF-16BE");
    case form::windows_1252: return encode_windows_1252(text);
    case form::charset: return encode_charset(text, converter_name(encoding));
    }
    return {false, "", 0};
}

// The text of `bytes` when `encoding` reads them and writes them back unchanged.
std::optional<std::string> decode_exactly(std::string_view bytes, const page_encoding& encoding) {
    const std::string_view mark = mark_of(encoding);
    std::optional<std::string> text = decode_body(bytes.substr(mark.size()), encoding);
    if (!text) return std::nullopt;
    // UTF-8 is the bytes themselves; Windows-1252 gives every byte its own character.
    if (encoding.kind == form::utf8 || encoding.kind == form::windows_1252) return text;
    const encoded_text again = encode_body(*text, encoding);
    if (!again.ok || again.bytes != bytes.substr(mark.size())) return std::nullopt;
    return text;
}

std::optional<page_encoding> encoding_by_mark(std::string_view bytes) {
    if (bytes.starts_with(utf8_mark)) return page_encoding{form::utf8, true, ""};
    if (bytes.starts_with(utf16le_mark)) return page_encoding{form::utf16le, true, ""};
    if (bytes.starts_with(utf16be_mark)) return page_encoding{form::utf16be, true, ""};
    return std::nullopt;
}

bool is_charset_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == ':';
}

}  // namespace

std::string encoding_name(const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: return encoding.byte_order_mark ? "UTF-8 with byte-order mark" : "UTF-8";
    case form::utf16le: return "UTF-16 LE";
    case form::utf16be: return "UTF-16 BE";
    case form::windows_1252: return "Windows-1252";
    case form::charset: return encoding.charset;
    }
    return "";
}

std::optional<std::string> declared_charset(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, declaration_window);
    for (std::size_t meta = ascii_ifind(head, "<meta"); meta != std::string_view::npos;
         meta = ascii_ifind(head, "<meta", meta + 1)) {
        const std::size_t close = head.find('>', meta);
        const std::string_view tag = head.substr(meta, close == std::string_view::npos ? head.npos : close - meta);
        for (std::size_t at = ascii_ifind(tag, "charset"); at != std::string_view::npos;
             at = ascii_ifind(tag, "charset", at + 1)) {
            std::size_t p = at + 7;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\r' || tag[p] == '\n')) ++p;
            if (p >= tag.size() || tag[p] != '=') continue;
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '"' || tag[p] == '\'')) ++p;
            std::size_t end = p;
            while (end < tag.size() && is_charset_character(tag[end])) ++end;
            if (end > p) return to_ascii_lower(tag.substr(p, end - p));
        }
    }
    return std::nullopt;
}

decoded_page decode_page(std::string&& bytes) {
    if (std::optional<page_encoding> marked = encoding_by_mark(bytes))
        if (std::optional<std::string> text = decode_exactly(bytes, *marked)) return {std::move(*text), *marked};
    if (utf8_valid(bytes)) return {std::move(bytes), page_encoding{}};
    if (std::optional<std::string> label = declared_charset(bytes))
        if (std::optional<page_encoding> declared = encoding_for_label(*label); declared && !ascii_incompatible(bytes, *declared))
            if (std::optional<std::string> text = decode_exactly(bytes, *declared))
                return {std::move(*text), *declared};
    return {decode_windows_1252(bytes), page_encoding{form::windows_1252, false, ""}};
}

encoded_text encode_page(std::string_view text, const page_encoding& encoding) {
    encoded_text encoded = encode_body(text, encoding);
    if (encoded.ok) encoded.bytes.insert(0, mark_of(encoding));
    return encoded;
}

}  // namespace dravik

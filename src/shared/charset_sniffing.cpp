#include "shared/charset_sniffing.h"

#include <array>

#include "shared/ascii_case.h"
#include "shared/charset_conversion.h"
#include "shared/encoding_labels.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

using kind = charset_declaration::kind;

constexpr bool is_sniffed_space(char c) { return is_markup_space(c); }
constexpr bool is_sniffed_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Charsets whose bytes are not ASCII where markup is: a label written in ASCII cannot be theirs.
bool wide_charset_label(std::string_view lower) {
    for (std::string_view wide : {"utf-16", "utf16", "utf-32", "utf32", "ucs-2", "ucs2", "ucs-4", "ucs4"})
        if (lower.starts_with(wide)) return true;
    return false;
}

// What a declaration found in ASCII bytes reads the page as: UTF-16 cannot be meant, as its
// bytes would not have read as ASCII.
page_charset as_declared(page_charset charset, bool meta) {
    if (charset.name == "UTF-16LE" || charset.name == "UTF-16BE") charset.name = "UTF-8";
    if (meta && charset.name == "x-user-defined") charset.name = "windows-1252";
    return charset;
}

struct sniffed_attribute {
    std::string name;   // lower-case
    std::string value;  // ASCII letters lower-case
};

// Reads one attribute at `at` as the prescan's "get an attribute" reads it; nothing at the ">"
// that ends the tag. `ran_out` is set when the bytes end first.
std::optional<sniffed_attribute> get_attribute(std::string_view bytes, std::size_t& at, bool& ran_out) {
    const auto out_of_bytes = [&] {
        ran_out = true;
        return std::nullopt;
    };
    while (at < bytes.size() && (is_sniffed_space(bytes[at]) || bytes[at] == '/')) ++at;
    if (at >= bytes.size()) return out_of_bytes();
    if (bytes[at] == '>') return std::nullopt;
    sniffed_attribute read;
    for (;; ++at) {
        if (at >= bytes.size()) return out_of_bytes();
        const char c = bytes[at];
        if (c == '=' && !read.name.empty()) break;
        if (is_sniffed_space(c)) {
            while (at < bytes.size() && is_sniffed_space(bytes[at])) ++at;
            if (at >= bytes.size()) return out_of_bytes();
            if (bytes[at] != '=') return read;
            break;
        }
        if (c == '/' || c == '>') return read;
        read.name += ascii_lower(c);
    }
    ++at;  // past "="
    while (at < bytes.size() && is_sniffed_space(bytes[at])) ++at;
    if (at >= bytes.size()) return out_of_bytes();
    if (const char quote = bytes[at]; quote == '"' || quote == '\'') {
        for (++at;; ++at) {
            if (at >= bytes.size()) return out_of_bytes();
            if (bytes[at] == quote) {
                ++at;
                return read;
            }
            read.value += ascii_lower(bytes[at]);
        }
    }
    if (bytes[at] == '>') return read;
    for (;; ++at) {
        if (at >= bytes.size()) return out_of_bytes();
        if (is_sniffed_space(bytes[at]) || bytes[at] == '>') return read;
        read.value += ascii_lower(bytes[at]);
    }
}

// The charset a Content-Type value names by its "charset=" parameter, as browsers extract it
// from a meta element's content.
std::optional<page_charset> charset_in_content(std::string_view content) {
    for (std::size_t at = ascii_ifind(content, "charset"); at != std::string_view::npos;
         at = ascii_ifind(content, "charset", at)) {
        at += 7;
        while (at < content.size() && is_sniffed_space(content[at])) ++at;
        if (at >= content.size() || content[at] != '=') continue;
        ++at;
        while (at < content.size() && is_sniffed_space(content[at])) ++at;
        if (at >= content.size()) return std::nullopt;
        if (content[at] == '"' || content[at] == '\'') {
            const std::size_t close = content.find(content[at], at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return charset_for_label(content.substr(at + 1, close - at - 1));
        }
        std::size_t end = at;
        while (end < content.size() && !is_sniffed_space(content[end]) && content[end] != ';') ++end;
        return charset_for_label(content.substr(at, end - at));
    }
    return std::nullopt;
}

// Reads the attributes of the meta tag whose attributes start at `at`, as the prescan does;
// the charset they declare, if they do. `at` ends at the tag's ">" (or where the bytes ran out).
std::optional<page_charset> meta_charset(std::string_view bytes, std::size_t& at, bool& ran_out) {
    std::array<std::string, 3> seen;  // http-equiv, content and charset count once each, first wins
    bool got_pragma = false;
    std::optional<bool> need_pragma;
    std::optional<page_charset> charset;
    bool charset_failed = false;
    while (std::optional<sniffed_attribute> read = get_attribute(bytes, at, ran_out)) {
        const std::size_t slot = read->name == "http-equiv" ? 0 : read->name == "content" ? 1 : read->name == "charset" ? 2 : 3;
        if (slot == 3) continue;
        if (!seen[slot].empty()) continue;
        seen[slot] = "seen";
        if (slot == 0) {
            got_pragma = got_pragma || read->value == "content-type";
        } else if (slot == 1) {
            if (charset || charset_failed) continue;
            if (std::optional<page_charset> named = charset_in_content(read->value)) {
                charset = std::move(named);
                need_pragma = true;
            }
        } else {
            charset = charset_for_label(read->value);
            charset_failed = !charset;
            need_pragma = false;
        }
    }
    if (ran_out || !need_pragma || (*need_pragma && !got_pragma) || !charset) return std::nullopt;
    return as_declared(*charset, true);
}

// Where a tag's name that starts at `from` ends: at a blank or ">", or for the parser also at "/".
std::size_t tag_name_end(std::string_view bytes, std::size_t from, bool slash_ends) {
    while (from < bytes.size() && !is_sniffed_space(bytes[from]) && bytes[from] != '>' && !(slash_ends && bytes[from] == '/'))
        ++from;
    return from;
}

// The prescan over the first bytes.
std::optional<charset_declaration> prescan(std::string_view bytes) {
    bytes = bytes.substr(0, prescan_length);
    bool ran_out = false;
    for (std::size_t at = 0; at < bytes.size() && !ran_out; ++at) {
        if (bytes[at] != '<') continue;
        const std::string_view rest = bytes.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t close = bytes.find("-->", at + 2);
            if (close == std::string_view::npos) return std::nullopt;
            at = close + 2;
        } else if (rest.size() > 5 && ascii_istarts_at(rest, 0, "<meta") && (is_sniffed_space(rest[5]) || rest[5] == '/')) {
            const std::size_t start = at;
            at += 5;
            if (std::optional<page_charset> charset = meta_charset(bytes, at, ran_out))
                return charset_declaration{std::move(*charset), kind::meta, start, at + 1};
        } else if (rest.size() > 1 && (is_sniffed_letter(rest[1]) || (rest[1] == '/' && rest.size() > 2 && is_sniffed_letter(rest[2])))) {
            at = tag_name_end(bytes, at + 1, false);
            while (get_attribute(bytes, at, ran_out)) {
            }
        } else if (rest.starts_with("<!") || rest.starts_with("</") || rest.starts_with("<?")) {
            const std::size_t close = bytes.find('>', at + 2);
            if (close == std::string_view::npos) return std::nullopt;
            at = close;
        }
    }
    return std::nullopt;
}

// Elements that may stand in a head; any other start tag, or text, ends it.
bool belongs_in_head_while_sniffing(std::string_view name) {
    for (std::string_view head_element : {"html", "head", "base", "basefont", "bgsound", "link", "meta", "title",
                                          "noscript", "noframes", "style", "script", "template"})
        if (name == head_element) return true;
    return false;
}

// Elements whose text runs to their end tag whatever it holds.
bool holds_raw_text_while_sniffing(std::string_view name) {
    return name == "title" || name == "noscript" || name == "noframes" || name == "style" || name == "script";
}

// A meta element met while the head still lasts, read as the page is parsed: declarations in
// raw text (a script's strings, a title) are none, and the head ends at its end tag, at text, or
// at an element that belongs in the body.
std::optional<charset_declaration> declaration_in_head(std::string_view bytes) {
    bool ran_out = false;
    for (std::size_t at = 0; at < bytes.size();) {
        if (is_sniffed_space(bytes[at])) {
            ++at;
            continue;
        }
        if (bytes[at] != '<') return std::nullopt;  // text: the body has begun
        const std::string_view rest = bytes.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t close = bytes.find("-->", at + 2);
            if (close == std::string_view::npos) return std::nullopt;
            at = close + 3;
            continue;
        }
        const bool end_tag = rest.size() > 2 && rest[1] == '/' && is_sniffed_letter(rest[2]);
        if (!end_tag && !(rest.size() > 1 && is_sniffed_letter(rest[1]))) {
            if (!rest.starts_with("<!") && !rest.starts_with("</") && !rest.starts_with("<?")) return std::nullopt;
            const std::size_t close = bytes.find('>', at + 2);
            if (close == std::string_view::npos) return std::nullopt;
            at = close + 1;
            continue;
        }
        const std::size_t name_start = at + (end_tag ? 2 : 1);
        const std::size_t name_end = tag_name_end(bytes, name_start, true);
        const std::string name = to_ascii_lower(bytes.substr(name_start, name_end - name_start));
        if (end_tag) {
            if (name != "template") return std::nullopt;  // the head's end, or the body's start
            const std::size_t close = bytes.find('>', name_end);
            if (close == std::string_view::npos) return std::nullopt;
            at = close + 1;
            continue;
        }
        if (!belongs_in_head_while_sniffing(name)) return std::nullopt;
        const std::size_t start = at;
        at = name_end;
        if (name == "meta") {
            std::optional<page_charset> charset = meta_charset(bytes, at, ran_out);
            if (ran_out) return std::nullopt;
            if (charset) return charset_declaration{std::move(*charset), kind::late_meta, start, at + 1};
        } else {
            while (get_attribute(bytes, at, ran_out)) {
            }
            if (ran_out) return std::nullopt;
        }
        ++at;  // past ">"
        if (holds_raw_text_while_sniffing(name)) {
            const std::size_t close = ascii_ifind(bytes, "</" + name, at);
            const std::size_t close_end = close == std::string_view::npos ? close : bytes.find('>', close);
            if (close_end == std::string_view::npos) return std::nullopt;
            at = close_end + 1;
        }
    }
    return std::nullopt;
}

// The encoding an XML declaration at the page's start names.
std::optional<charset_declaration> xml_declaration(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return std::nullopt;
    const std::size_t close = bytes.substr(0, prescan_length).find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view declaration = bytes.substr(0, close);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return std::nullopt;
    at += 8;
    while (at < declaration.size() && static_cast<unsigned char>(declaration[at]) <= 0x20) ++at;
    if (at >= declaration.size() || declaration[at] != '=') return std::nullopt;
    ++at;
    while (at < declaration.size() && static_cast<unsigned char>(declaration[at]) <= 0x20) ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return std::nullopt;
    const std::size_t value_end = declaration.find(declaration[at], at + 1);
    if (value_end == std::string_view::npos) return std::nullopt;
    std::optional<page_charset> charset = charset_for_label(declaration.substr(at + 1, value_end - at - 1));
    if (!charset) return std::nullopt;
    return charset_declaration{as_declared(std::move(*charset), false), kind::xml, 0, close + 1};
}

}  // namespace

std::optional<page_charset> charset_for_label(std::string_view label) {
    if (const std::optional<web_encoding> known = encoding_for_label(label)) return page_charset{std::string(known->name), true};
    while (!label.empty() && is_sniffed_space(label.front())) label.remove_prefix(1);
    while (!label.empty() && is_sniffed_space(label.back())) label.remove_suffix(1);
    if (label.empty() || label.size() > 40 || wide_charset_label(to_ascii_lower(label))) return std::nullopt;
    for (const char c : label)
        if (!is_sniffed_letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '_' && c != '.' && c != ':') return std::nullopt;
    std::string name = to_ascii_upper(label);
    if (!is_known_charset(name)) return std::nullopt;
    return page_charset{std::move(name), false};
}

std::string converter_for(std::string_view charset_name) {
    if (const std::optional<web_encoding> known = encoding_named(charset_name)) return std::string(known->converter);
    return std::string(charset_name);
}

std::optional<charset_declaration> find_charset_meta(std::string_view bytes) {
    if (std::optional<charset_declaration> early = prescan(bytes)) return early;
    return declaration_in_head(bytes);
}

std::optional<charset_declaration> find_charset_declaration(std::string_view bytes) {
    if (std::optional<charset_declaration> meta = find_charset_meta(bytes)) return meta;
    return xml_declaration(bytes);
}

}  // namespace dravik

#include "shared/url_components.h"

#include <algorithm>
#include <string_view>

#include "shared/ascii_case.h"

namespace dravik {
namespace {

void append_percent_encoded(std::string& out, unsigned char byte) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

bool is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool breaks_an_address(unsigned char c) {
    static constexpr std::string_view breaking = " \"'<>`#?%\\{}|^[]";
    return c < 0x20 || c == 0x7F || breaking.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string_view without_blanks_around(std::string_view typed) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    return typed;
}

}  // namespace

std::string encode_url_component(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (is_unreserved(byte))
            encoded += c;
        else
            append_percent_encoded(encoded, byte);
    }
    return encoded;
}

std::string encode_url_path(std::string_view path) {
    std::string encoded;
    encoded.reserve(path.size() + path.size() / 4);
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (breaks_an_address(byte))
            append_percent_encoded(encoded, byte);
        else
            encoded += c;
    }
    return encoded;
}

std::string typed_web_address(std::string_view typed) {
    typed = without_blanks_around(typed);
    // The server name ends at the first "/", "?" or "#" after the scheme's "//".
    const std::size_t scheme_end = typed.find("://");
    const std::size_t host_start = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    const std::size_t host_end = std::min(typed.find_first_of("/?#", host_start), typed.size());
    std::string address;
    address.reserve(typed.size() + typed.size() / 4);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (byte == '\t' || byte == '\r' || byte == '\n') continue;
        const bool encoded = byte <= 0x20 || byte >= 0x7F || byte == '"' || byte == '<' || byte == '>' || byte == '`';
        if (i >= host_end && encoded)
            append_percent_encoded(address, byte);
        else
            address += typed[i];
    }
    return address;
}

std::string encode_relative_address(std::string_view path) {
    const std::string_view first_segment = path.substr(0, path.find('/'));
    const bool reads_as_a_scheme = first_segment.find(':') != std::string_view::npos;
    return (reads_as_a_scheme ? "./" : "") + encode_url_path(path);
}

std::string mail_address(std::string_view typed, std::initializer_list<mail_field> fields) {
    typed = without_blanks_around(typed);
    static constexpr std::string_view scheme = "mailto:";
    // The link writes "mailto:" itself; one typed in front of the address would be written twice.
    if (ascii_istarts_at(typed, 0, scheme)) typed.remove_prefix(scheme.size());
    std::string address(typed);
    for (const mail_field& field : fields) {
        if (field.value.empty()) continue;
        const std::size_t query = address.find('?');
        if (query == std::string::npos) {
            address += '?';
        } else if (query + 1 < address.size() && address.back() != '&') {
            address += '&';
        }
        address += field.name;
        address += '=';
        address += encode_url_component(field.value);
    }
    return address;
}

}  // namespace dravik

#include "shared/url_components.h"

#include <string_view>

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

std::string encode_relative_address(std::string_view path) {
    const std::string_view first_segment = path.substr(0, path.find('/'));
    const bool reads_as_a_scheme = first_segment.find(':') != std::string_view::npos;
    return (reads_as_a_scheme ? "./" : "") + encode_url_path(path);
}

}  // namespace dravik

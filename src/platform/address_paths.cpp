#include "platform/address_paths.h"

namespace dravik {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool kept_in_address(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' || c == '_' ||
           c == '~' || c == '/';
}

}  // namespace

std::string address_path_of_file(std::string_view path) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        if (kept_in_address(c)) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += hex_digits[byte >> 4];
        out += hex_digits[byte & 0x0F];
    }
    return out;
}

std::optional<std::string> file_path_of_address(std::string_view address_path) {
    std::string out;
    out.reserve(address_path.size());
    for (std::size_t i = 0; i < address_path.size(); ++i) {
        if (address_path[i] != '%') {
            out += address_path[i];
            continue;
        }
        if (address_path.size() - i < 3) return std::nullopt;
        const int high = hex_value(address_path[i + 1]);
        const int low = hex_value(address_path[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace dravik

#include "shared/css_escape.h"

#include <cstddef>
#include <vector>

namespace dravik {
namespace {

// A character as a CSS hexadecimal escape; the blank that ends the escape is eaten by the reader,
// so a hexadecimal digit after it cannot join the number.
void append_css_escape(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '\\';
    if (c >= 0x10) out += hex[c >> 4];
    out += hex[c & 0x0F];
    out += ' ';
}

bool ends_the_block_or_rule(char c) { return c == '<' || c == '{' || c == '}' || c == ';'; }

bool is_css_line_break(char c) { return c == '\r' || c == '\n' || c == '\f'; }

// Where the string opened by the quote at `at` closes on the same line: a backslash takes the
// character after it along. Nothing (npos) when it stays open.
std::size_t closing_quote(std::string_view text, std::size_t at) {
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && !is_css_line_break(text[i + 1])) {
            ++i;
            continue;
        }
        if (text[i] == quote) return i;
        if (is_css_line_break(text[i])) return std::string_view::npos;
    }
    return std::string_view::npos;
}

// The offsets of the "(" and "[" that a later ")" or "]" closes (outside quotes, nested
// properly); every other opener stays open and would swallow the rest of the style block.
std::vector<bool> matched_brackets(std::string_view text) {
    std::vector<bool> matched(text.size(), false);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            ++i;
        } else if (c == '"' || c == '\'') {
            if (const std::size_t end = closing_quote(text, i); end != std::string_view::npos) i = end;
        } else if (c == '(' || c == '[') {
            open.push_back(i);
        } else if (c == ')' || c == ']') {
            const char opener = c == ')' ? '(' : '[';
            if (!open.empty() && text[open.back()] == opener) {
                matched[open.back()] = true;
                matched[i] = true;
                open.pop_back();
            }
        }
    }
    return matched;
}

std::string escape_css_text(std::string_view text) {
    const std::vector<bool> matched = matched_brackets(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    // The closing quote of the string being copied, or nothing outside a string.
    std::size_t string_end = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (i == string_end) {
            string_end = std::string_view::npos;
            out += c;
        } else if (c == '\\') {
            // A typed escape stays; one that would take a line break, or the rule's own ";" after
            // the end of the text, is written as a backslash itself.
            if (i + 1 < text.size() && !is_css_line_break(text[i + 1]) && !ends_the_block_or_rule(text[i + 1])) {
                out += c;
                out += text[++i];
            } else {
                append_css_escape(out, byte);
            }
        } else if (ends_the_block_or_rule(c) || is_css_line_break(c)) {
            append_css_escape(out, byte);
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            append_css_escape(out, byte);
        } else if ((c == '"' || c == '\'') && string_end == std::string_view::npos) {
            string_end = closing_quote(text, i);
            if (string_end == std::string_view::npos)
                append_css_escape(out, byte);
            else
                out += c;
        } else if (string_end == std::string_view::npos && (c == '(' || c == '[' || c == ')' || c == ']') && !matched[i]) {
            append_css_escape(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

bool is_css_name_character(unsigned char c) {
    return c >= 0x80 || c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string escape_css_identifier(std::string_view name) {
    if (name == "-") return "\\-";
    std::string out;
    out.reserve(name.size() + name.size() / 8);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool digit = byte >= '0' && byte <= '9';
        const bool digit_that_starts = digit && (i == 0 || (i == 1 && name[0] == '-'));
        if (byte == 0) {
            out += "\xEF\xBF\xBD";
        } else if (byte < 0x20 || byte == 0x7F || digit_that_starts) {
            append_css_escape(out, byte);
        } else if (is_css_name_character(byte)) {
            out += name[i];
        } else {
            out += '\\';
            out += name[i];
        }
    }
    return out;
}

std::string escape_css_selector(std::string_view selector) { return escape_css_text(selector); }

std::string escape_css_value(std::string_view value) { return escape_css_text(value); }

std::string css_url(std::string_view address) {
    std::string out = "url(\"";
    out.reserve(address.size() + address.size() / 8 + 8);
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F || ends_the_block_or_rule(c) || address.substr(i, 2) == "/*") {
            append_css_escape(out, byte);
        } else {
            out += c;
        }
    }
    return out + "\")";
}

}  // namespace dravik

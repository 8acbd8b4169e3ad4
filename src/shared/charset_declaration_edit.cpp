#include "shared/charset_declaration_edit.h"

#include <optional>

#include "shared/ascii_case.h"
#include "shared/charset_sniffing.h"
#include "shared/file_content.h"
#include "shared/head_insertion.h"

namespace dravik {

namespace {

bool is_label_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == ':';
}

// The label after `name` and its "=" (and a quote) inside the tag text[start, end).
std::optional<declaration_edit> label_after(std::string_view text, std::size_t start, std::size_t end,
                                            std::string_view name, std::string_view charset) {
    for (std::size_t at = ascii_ifind(text.substr(0, end), name, start); at != std::string_view::npos;
         at = ascii_ifind(text.substr(0, end), name, at + 1)) {
        std::size_t label = at + name.size();
        while (label < end && (text[label] == ' ' || text[label] == '\t' || text[label] == '\r' || text[label] == '\n'))
            ++label;
        if (label >= end || text[label] != '=') continue;
        ++label;
        while (label < end && (text[label] == ' ' || text[label] == '"' || text[label] == '\'')) ++label;
        std::size_t label_end = label;
        while (label_end < end && is_label_character(text[label_end])) ++label_end;
        if (label_end > label) return declaration_edit{label, label_end - label, std::string(charset)};
    }
    return std::nullopt;
}

}  // namespace

declaration_edit charset_declaration_edit(std::string_view text, std::string_view charset, file_content content) {
    if (content == file_content::script || content == file_content::text) return {};
    if (content == file_content::stylesheet) {
        // The rule counts only as the stylesheet's first bytes, its label in double quotes.
        if (const std::optional<charset_declaration> rule = stylesheet_charset_rule(text)) {
            const std::size_t label = rule->start + std::string_view("@charset \"").size();
            return {label, rule->end - 2 - label, std::string(charset)};
        }
        return {0, 0, charset_declaration_text(content, charset) + "\r\n"};
    }
    if (const std::optional<charset_declaration> declared = find_charset_declaration(text)) {
        const std::string_view name = declared->found_by == charset_declaration::kind::xml ? "encoding" : "charset";
        if (std::optional<declaration_edit> edit = label_after(text, declared->start, declared->end, name, charset))
            return std::move(*edit);
    }
    if (content == file_content::xml) {
        // An XML declaration without an encoding is given one; nothing may stand before it.
        if (text.starts_with("<?xml")) {
            const std::size_t close = text.find("?>");
            if (close != std::string_view::npos) return {close, 0, " encoding=\"" + std::string(charset) + "\""};
        }
        return {0, 0, charset_declaration_text(content, charset) + "\r\n"};
    }
    const std::size_t at = head_insertion_point(text);
    const std::string meta = "<meta charset=\"" + std::string(charset) + "\">";
    // A line of its own, behind the tag before it or in front of the page's first.
    return {at, 0, at == 0 ? meta + "\r\n" : "\r\n" + meta};
}

}  // namespace dravik

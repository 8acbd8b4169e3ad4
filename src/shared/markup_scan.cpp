#include "shared/markup_scan.h"

#include <algorithm>
#include <cstring>

#include "shared/ascii_case.h"
#include "shared/page_tokens.h"
#include "shared/tag_recognition.h"

namespace dravik {

std::size_t last_before(std::string_view text, std::size_t end, char c) {
    end = std::min(end, text.size());
    if (end == 0) return no_index;
    // The C library's backward search reads many bytes at a time: the caret in an attribute value
    // of a hundred megabytes looks back over all of it for the tag's "<" on every key.
    const void* found = memrchr(text.data(), static_cast<unsigned char>(c), end);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : no_index;
}

std::size_t tag_close_outside_quotes(std::string_view text, std::size_t lt) {
    std::size_t i = lt + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '>') return i;
        ++i;
        if (c != '=') continue;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
        const std::size_t closing = text.find(text[i], i + 1);
        if (closing == no_index) return text.find('>', lt + 1);
        i = closing + 1;
    }
    return no_index;
}

bool starts_tag_named(std::string_view text, std::size_t at, std::string_view name) {
    std::size_t after = at + 1 + name.size();
    return at < text.size() && text[at] == '<' && after < text.size() && ends_tag_name(text[after]) &&
           ascii_istarts_at(text, at + 1, name);
}

std::optional<text_range> find_html_tag(std::string_view text, std::string_view name, bool end_tag, std::size_t from) {
    const token_kind wanted = end_tag ? token_kind::end_tag : token_kind::start_tag;
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (token.kind == wanted && !token.foreign && token.begin >= from &&
            equals_ignoring_case(text.substr(token.name_begin, token.name_end - token.name_begin), name))
            return text_range{token.begin, token.end - token.begin};
    }
    return std::nullopt;
}

std::optional<text_range> find_doctype(std::string_view text) {
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (token.kind == token_kind::other_markup && ascii_istarts_at(text, token.begin, "<!doctype"))
            return text_range{token.begin, token.end - token.begin};
    }
    return std::nullopt;
}

std::size_t find_start_tag(std::string_view text, std::string_view name) {
    const std::optional<text_range> tag = find_html_tag(text, name, false);
    return tag ? tag->start : no_index;
}

namespace {

// A closing text "</name>" is looked for as "</name", then white space and its ">".
bool is_end_tag_text(std::string_view closing) {
    return closing.size() > 3 && closing.starts_with("</") && closing.back() == '>';
}

bool closes_after_name(std::string_view text, std::size_t after_name) {
    while (after_name < text.size() && is_markup_space(text[after_name])) ++after_name;
    return after_name < text.size() && text[after_name] == '>';
}

}  // namespace

std::size_t find_closing_text(std::string_view text, std::string_view closing, std::size_t from) {
    if (!is_end_tag_text(closing)) return ascii_ifind(text, closing, from);
    const std::string_view opening = closing.substr(0, closing.size() - 1);
    for (std::size_t at = ascii_ifind(text, opening, from); at != no_index; at = ascii_ifind(text, opening, at + 1))
        if (closes_after_name(text, at + opening.size())) return at;
    return no_index;
}

std::size_t rfind_closing_text(std::string_view text, std::string_view closing, std::size_t before) {
    if (!is_end_tag_text(closing)) return ascii_irfind(text, closing, before);
    const std::string_view opening = closing.substr(0, closing.size() - 1);
    for (std::size_t at = ascii_irfind(text, opening, before); at != no_index; at = ascii_irfind(text, opening, at))
        if (closes_after_name(text, at + opening.size())) return at;
    return no_index;
}

int start_tag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                        std::ptrdiff_t offset) {
    completion_values untouched;
    return find_tag_number_at(mirror, dictionary, untouched, offset, name_at_text_end::no_tag);
}

}  // namespace dravik

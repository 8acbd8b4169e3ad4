/*
 * Cuts whole tokens out of a page, with one shared pass that asks a predicate about each token and
 * writes the result back when the scan ends. Comments are picked by what follows their opening,
 * tags by a list of names. That list has to be compiled from its typed form first, and a refused
 * list compiles to no pieces, so running it removes nothing.
 */
#include "tools/cleanup_removals.h"

#include <algorithm>

#include "shared/ascii_case.h"
#include "shared/page_tokens.h"
#include "tools/removed_spans.h"

namespace dravik {

namespace {

std::string_view name_of(std::string_view text, const page_token& token) {
    return text.substr(token.name_begin, token.name_end - token.name_begin);
}

// Removes the tokens `chosen` picks, in one pass.
template <typename Choose>
void remove_tokens(std::string& text, cleanup_watch* watch, Choose&& chosen) {
    if (watch) watch->begin_pass();
    removed_spans removed(text);
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (watch) watch->reached(token.begin);
        if (chosen(token)) removed.remove(token.begin, token.end);
    }
    removed.finish(text);
}

// A comment a server, an old browser or this editor reads as an instruction.
bool is_instruction(std::string_view comment) {
    // Skips the four bytes of "<!--", so "<!--[if IE]>" is judged from "[if" on. A comment shorter
    // than that would make substr throw.
    const std::string_view inside = comment.substr(4);
    return inside.starts_with('#') || ascii_istarts_at(inside, 0, "[if") || ascii_istarts_at(inside, 0, "<![endif]");
}

bool is_tag_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

// A line break is no blank here, so one beside a name is not trimmed and makes the piece invalid.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view piece) {
    while (!piece.empty() && is_blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && is_blank(piece.back())) piece.remove_suffix(1);
    return piece;
}

}  // namespace

void remove_comments(std::string& text, cleanup_watch* watch) {
    const std::string_view page = text;
    remove_tokens(text, watch, [page](const page_token& token) {
        return token.kind == token_kind::comment && token.closed &&
               !is_instruction(page.substr(token.begin, token.end - token.begin));
    });
}

tag_list compile_tag_list(std::string_view list) {
    tag_list compiled;
    // The last piece has no comma and ends at the list's size, which puts `from` one past it and
    // stops the loop. For "b, ,i" the commas are at 1 and 3, the blank piece is passed over, and
    // "i" ends at 5.
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view typed = list.substr(from, comma - from);
        from = comma + 1;
        const std::string_view name = trimmed(typed);
        if (name.empty()) continue;
        for (const char c : name) {
            if (is_tag_name_character(c)) continue;
            // Keeps the piece untrimmed: "b, i!" reports " i!", and the "b" already taken is
            // dropped too.
            compiled.invalid_piece = std::string(typed);
            compiled.reason = "a tag name holds only letters, digits, \"-\" and \":\"";
            compiled.pieces.clear();
            return compiled;
        }
        compiled.pieces.push_back({std::string(name)});
    }
    return compiled;
}

void remove_specific_tags(std::string& text, const tag_list& list, cleanup_watch* watch) {
    // Returns before a pass begins, so the watch sees none for an empty list.
    if (list.pieces.empty()) return;
    const std::string_view page = text;
    remove_tokens(text, watch, [&](const page_token& token) {
        if (token.kind != token_kind::start_tag && token.kind != token_kind::end_tag) return false;
        const std::string_view name = name_of(page, token);
        return std::any_of(list.pieces.begin(), list.pieces.end(),
                           [name](const listed_tag& tag) { return equals_ignoring_case(name, tag.piece); });
    });
}

}  // namespace dravik

/*
 * Rebuilds a page so that attribute values in the start tags found in the table stand in one
 * requested quote. Both public functions run the same pass and differ only in the quote they hand
 * it. The pass gathers untouched stretches and requoted values in a second string and swaps it in
 * after the scan, because the tokens' offsets count in the old text.
 */
#include "tools/cleanup_quoting.h"

#include <string_view>

#include "shared/page_tokens.h"
#include "tools/cleanup_conversions.h"

namespace dravik {

namespace {

std::optional<std::size_t> quote_tag_attributes(std::string& text, const cleanup_tag_table& table, char quote,
                                                cleanup_watch* watch) {
    if (watch) watch->begin_pass();
    const std::string_view page = text;
    last_replacement last;
    std::string out;
    std::size_t copied = 0;
    // Each bare value quoted so far has moved what follows it on by two.
    std::size_t moved = 0;
    page_scanner scanner(page);
    for (page_token token; scanner.next(token);) {
        if (watch) watch->reached(token.begin);
        if (token.kind != token_kind::start_tag) continue;
        const int slot = table.find(page.substr(token.name_begin, token.name_end - token.name_begin));
        if (slot == no_tag) continue;
        for (const token_attribute& a : token.attributes) {
            const std::string_view value = page.substr(a.value_begin, a.value_end - a.value_begin);
            const std::string_view inner = a.quote ? value.substr(1, value.size() - 2) : value;
            // A value that holds the wanted quote would end early at it, so it keeps the form it
            // has.
            if (!a.has_value || a.quote == quote || inner.find(quote) != std::string_view::npos) continue;
            if (!a.quote && inner.empty()) continue;
            if (out.empty()) out.reserve(page.size() + page.size() / 16);
            out.append(page, copied, a.value_begin - copied);
            out += quote;
            out += inner;
            out += quote;
            copied = a.value_end;
            // The caret counts in the new text: a bare abc at offset 10, after one earlier bare
            // value, ends at 10 + 2 + 3 + 2 = 17. A value that only swaps its quotes keeps its
            // length and moves nothing.
            last.note(slot, 0, a.value_begin + 2 * moved + inner.size() + 2);
            if (!a.quote) ++moved;
        }
    }
    if (copied > 0) {
        out.append(page, copied);
        text.swap(out);
    }
    return last.caret();
}

}  // namespace

std::optional<std::size_t> quote_with_singleq_tag_attributes(std::string& text, const cleanup_tag_table& table,
                                                             cleanup_watch* watch) {
    return quote_tag_attributes(text, table, '\'', watch);
}

std::optional<std::size_t> quote_with_doubleq_tag_attributes(std::string& text, const cleanup_tag_table& table,
                                                             cleanup_watch* watch) {
    return quote_tag_attributes(text, table, '"', watch);
}

}  // namespace dravik

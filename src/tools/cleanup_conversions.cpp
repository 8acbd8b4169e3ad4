/*
 * Changes the letter case of tag names or attribute names for the tags in a cleanup table. Each
 * conversion is one pass over the text that rewrites letters in place, so token positions stay
 * valid throughout. last_replacement picks the caret position to return, which follows table order
 * rather than text order.
 */
#include "tools/cleanup_conversions.h"

#include "shared/ascii_case.h"
#include "shared/page_tokens.h"

namespace dravik {

// The match is exact: any other text, "uppercase" included, means lower case.
letter_case case_chosen_by(std::string_view combo_text) {
    return combo_text == "UPPERCASE" ? letter_case::upper : letter_case::lower;
}

void change_case(char* begin, char* end, letter_case chosen) {
    for (char* c = begin; c != end; ++c) *c = chosen == letter_case::upper ? ascii_upper(*c) : ascii_lower(*c);
}

// Ranks by table slot, start tags before end tags, and then by position. Slot 3 gives 6 for a
// start tag and 7 for an end tag, slot 4 gives 8 for a start tag; so a slot 4 tag early in the
// text beats a slot 3 tag near its end.
void last_replacement::note(int slot, int phase, std::size_t end) {
    const int order = slot * 2 + phase;
    if (order > order_ || (order == order_ && end > *caret_)) {
        order_ = order;
        caret_ = end;
    }
}

namespace {

// Calls `convert(token, slot)` for each start and end tag whose name the table holds. A
// conversion keeps every byte's place, so the scanner reads on in the text it changes.
template <typename Convert>
void for_each_table_tag(std::string& text, const cleanup_tag_table& table, cleanup_watch* watch, Convert&& convert) {
    if (watch) watch->begin_pass();
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        // Progress is reported for every token, before the filters, so it also moves through text
        // that holds no table tags.
        if (watch) watch->reached(token.begin);
        if (token.kind != token_kind::start_tag && token.kind != token_kind::end_tag) continue;
        const int slot = table.find(std::string_view(text).substr(token.name_begin, token.name_end - token.name_begin));
        if (slot != no_tag) convert(token, slot);
    }
}

}  // namespace

std::optional<std::size_t> convert_tag_names_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                           letter_case chosen, cleanup_watch* watch) {
    last_replacement last;
    for_each_table_tag(text, table, watch, [&](const page_token& token, int slot) {
        change_case(&text[token.name_begin], &text[token.name_end], chosen);
        last.note(slot, token.kind == token_kind::start_tag ? 0 : 1, token.name_end);
    });
    // Without a noted replacement there is no caret to give. A tag counts even if its name already
    // had the chosen case.
    return last.caret();
}

std::optional<std::size_t> convert_tag_attributes_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                                letter_case chosen, cleanup_watch* watch) {
    last_replacement last;
    for_each_table_tag(text, table, watch, [&](const page_token& token, int slot) {
        // End tags are passed over, so the phase is always 0 and slots alone rank the tags.
        if (token.kind != token_kind::start_tag) return;
        for (const token_attribute& attribute : token.attributes) {
            change_case(&text[attribute.name_begin], &text[attribute.name_end], chosen);
            last.note(slot, 0, attribute.name_end);
        }
    });
    return last.caret();
}

}  // namespace dravik

// What the clean-up's conversions and quoting recognise in a page, found by scanning bytes: the
// walked tag-name table, tag openings grouped by the ">" that ends them, and attribute runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shared/tag_dictionary.h"
#include "shared/tag_name_index.h"

namespace dravik {

// White space as the patterns' "\s" knows it, and their word characters "\w": ASCII only.
constexpr bool is_pattern_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_ascii_alnum(char c) { return is_ascii_letter(c) || (c >= '0' && c <= '9'); }
constexpr bool is_word_byte(char c) { return is_ascii_alnum(c) || c == '_'; }

// The tag-name table as the clean-up walks it: from slot 0 up to, not including, its first empty
// slot. Names are looked up through the dictionary's index, so a page's tags cost one lookup each
// however long the table is.
class cleanup_tag_table {
public:
    explicit cleanup_tag_table(const tag_dictionary& tags);

    // The walked slot that holds `name`, ASCII case ignored; no_tag when none does.
    int find(std::string_view name) const;
    const std::string& entry(int slot) const { return tags_.tag_names[static_cast<std::size_t>(slot)]; }
    // The comment marker "!--", which the tag-name conversion and the quoting pass over.
    bool is_comment_marker(int slot) const { return entry(slot) == "!--"; }
    // No walked entry is longer than this.
    std::size_t longest_entry() const { return longest_; }

private:
    const tag_dictionary& tags_;
    tag_name_index index_;
    int walked_ = 0;
    std::size_t longest_ = 0;
};

// A "<" followed by a walked entry and then white space or ">": `name_end` is the offset of
// that delimiter.
struct tag_opening {
    std::size_t lt = 0;
    std::size_t name_end = 0;
    int slot = no_tag;
};

// The openings of one stretch of text that ends at a ">" (`close`, its offset) or at the end of
// the text (`close` npos). A match of a tag pattern runs from its "<" to this ">", so it holds
// every later opening of the same stretch: a search of one entry finds only the first of them.
struct tag_stretch {
    std::size_t begin = 0;  // its first "<"
    std::size_t close = std::string_view::npos;
    std::vector<tag_opening> openings;  // in text order, at most one per slot
};

// Calls `visit(const tag_stretch&)` for every stretch of `text` that holds an opening, in text
// order, with the first opening of each entry in it. `visit` may not keep the stretch.
template <typename Visit>
void for_each_tag_stretch(std::string_view text, const cleanup_tag_table& table, Visit&& visit);

// How an attribute's value is read after its "=".
enum class attribute_value_rule {
    any,              // a double-quoted, else a single-quoted value of at least one character, else a bare one
    double_quoted,    // '"', at least one character other than '"', '"'
    single_quoted_greedy,  // "'", then as much as possible up to the next '"', back to the last "'"
    bare,             // characters other than quotes, white space and ">"
};

// One attribute found in a tag: the run from the white space before its name up to its value
// (the pattern's first group), the value, and the part of the value inside its quotes.
struct attribute_run {
    std::size_t begin = 0;        // the white space before the name
    std::size_t value_begin = 0;  // end of the first group
    std::size_t value_end = 0;    // end of the match
    std::size_t inner_begin = 0;  // the value without its quotes (the whole value when bare)
    std::size_t inner_end = 0;
};

// The attributes of `tag` (a "<" to its ">") in order, as a global search of the tag with the
// attribute pattern of `rule` finds them. Offsets count from the start of `tag`.
std::vector<attribute_run> find_attributes(std::string_view tag, attribute_value_rule rule);

// Whether the opening starts a tag with room for attributes, "<" entry "\s+[^>]+>": white space
// after the name and a ">" further on. (The pattern also wants one more character before the
// ">", but a tag of white space alone holds no attribute either way.)
inline bool opens_attribute_tag(std::string_view text, const tag_opening& opening, std::size_t close) {
    return close != std::string_view::npos && is_pattern_space(text[opening.name_end]);
}

// A stretch here begins at its first "<"; stretches without one are passed over. Each "<" and
// each ">" that ends a stretch is looked for once.
template <typename Visit>
void for_each_tag_stretch(std::string_view text, const cleanup_tag_table& table, Visit&& visit) {
    const std::size_t longest = table.longest_entry();
    tag_stretch stretch;
    std::vector<bool> seen(tag_slot_count, false);
    std::size_t lt = text.find('<');
    while (lt != std::string_view::npos) {
        stretch.begin = lt;
        stretch.close = text.find('>', lt);
        const std::size_t end = stretch.close == std::string_view::npos ? text.size() : stretch.close;
        stretch.openings.clear();
        for (; lt < end; lt = text.find('<', lt + 1)) {
            std::size_t name_end = lt + 1;
            while (name_end < text.size() && name_end - lt <= longest + 1 && !is_pattern_space(text[name_end]) &&
                   text[name_end] != '>')
                ++name_end;
            if (name_end == text.size() || name_end - lt > longest + 1) continue;
            const int slot = table.find(text.substr(lt + 1, name_end - lt - 1));
            if (slot == no_tag || seen[static_cast<std::size_t>(slot)]) continue;
            seen[static_cast<std::size_t>(slot)] = true;
            stretch.openings.push_back({lt, name_end, slot});
        }
        if (!stretch.openings.empty()) {
            visit(static_cast<const tag_stretch&>(stretch));
            for (const tag_opening& opening : stretch.openings) seen[static_cast<std::size_t>(opening.slot)] = false;
        }
    }
}

}  // namespace dravik

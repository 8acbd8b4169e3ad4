#include "shared/style_rules.h"

#include <cstring>
#include <optional>

#include "shared/ascii_case.h"
#include "shared/attribute_parsing.h"
#include "shared/editor_text_mirror.h"
#include "shared/style_text_cuts.h"
#include "shared/tag_nodes.h"

namespace dravik {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool is_space_or_line_break(char c) { return c == ' ' || c == '\r' || c == '\n'; }

std::size_t past_spaces(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

std::size_t past_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && is_space_or_line_break(text[at])) ++at;
    return at;
}

std::string without(std::string_view text, bool (*dropped)(char)) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!dropped(c)) out += c;
    return out;
}

bool is_line_break(char c) { return c == '\r' || c == '\n'; }

std::string_view trim_spaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::int32_t one_based_position(std::size_t offset) { return static_cast<std::int32_t>(offset + 1); }

// Where a rule lies, as offsets: its text begins at `begin`, its body between `open` ("{") and
// `close` ("}").
struct rule_bounds {
    std::size_t begin = 0;
    std::size_t open = 0;
    std::size_t close = 0;
};

// The three numbers a caller passes fit the text: anything else reads nothing.
bool positions_fit(std::string_view text, std::int32_t rule_position, std::int32_t style_start, std::int32_t style_tag_end) {
    const auto size = static_cast<std::int64_t>(text.size());
    return style_start >= 1 && style_tag_end >= style_start && style_tag_end <= size && rule_position >= 1 &&
           rule_position <= size;
}

// The rule around `rule_position`; nothing when its "{" or "}" is missing before the element's end.
std::optional<rule_bounds> locate_rule(std::string_view text, std::int32_t rule_position, std::int32_t style_start,
                                       std::int32_t style_tag_end) {
    if (!positions_fit(text, rule_position, style_start, style_tag_end)) return std::nullopt;
    rule_bounds rule;
    rule.begin = static_cast<std::size_t>(style_tag_end);
    if (rule_position >= style_start) {
        // Only a "}" at or after the start tag counts, so the search goes back no further.
        const auto from = static_cast<std::size_t>(style_start - 1);
        const std::size_t brace = text.substr(from, static_cast<std::size_t>(rule_position - style_start + 1)).rfind('}');
        if (brace != npos) rule.begin = from + brace + 1;
    }
    rule.open = find_before_style_end(text, '{', rule.begin);
    if (rule.open == npos) return std::nullopt;
    // A "}" that closes no rule (the end of an @media block, or a typo) is skipped: the selectors
    // are the text after the last "}" before the "{", wherever the caller's position lies, so the
    // rule read and the rule written are one and no selector holds a "}".
    const std::size_t stray = text.substr(rule.begin, rule.open - rule.begin).rfind('}');
    if (stray != npos) rule.begin += stray + 1;
    rule.close = find_before_style_end(text, '}', rule.open);
    if (rule.close == npos) return std::nullopt;
    return rule;
}

// An empty selector list (nothing but blanks) has no selectors, and so the rule no records.
bool has_selector(std::string_view text, const rule_bounds& rule) {
    for (std::size_t at = rule.begin; at < rule.open; ++at)
        if (!is_space_or_line_break(text[at])) return true;
    return false;
}

struct selector_piece {
    std::string tag;
    std::int32_t position;
};

std::vector<selector_piece> read_selectors(std::string_view text, const rule_bounds& rule) {
    std::vector<selector_piece> pieces;
    if (!has_selector(text, rule)) return pieces;
    const std::string_view list = text.substr(rule.begin, rule.open - rule.begin);
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        const std::size_t end = comma == npos ? list.size() : comma;
        // The first selector starts past blanks, every later one past the spaces after its comma.
        const std::size_t start = from == 0 ? past_blanks(text, rule.begin) : past_spaces(text, rule.begin + from);
        pieces.push_back({without(list.substr(from, end - from), is_space_or_line_break), one_based_position(start)});
        if (comma == npos) break;
        from = comma + 1;
    }
    return pieces;
}

// The fields of one declaration, the same for every selector of its rule.
struct declaration_piece {
    std::string atname;
    std::int32_t atnamepos;
    std::int32_t atvalpos;
    std::string atvalue;
    std::int32_t atvallen;
};

// Each piece of the body between ";"s that holds a ":". A piece starts right after its ";", so
// the positions come from the piece itself and no ";" is searched for twice.
std::vector<declaration_piece> read_declarations(std::string_view text, const rule_bounds& rule) {
    std::vector<declaration_piece> found;
    const std::size_t body_start = rule.open + 1;
    const std::string_view body = text.substr(body_start, rule.close - body_start);
    if (body.empty()) return found;
    for (std::size_t from = 0;;) {
        const std::size_t semicolon = body.find(';', from);
        const std::size_t end = semicolon == npos ? body.size() : semicolon;
        const std::string_view piece = body.substr(from, end - from);
        if (const std::size_t colon = piece.find(':'); colon != npos) {
            const std::string_view value = trim_spaces(piece.substr(colon + 1));
            found.push_back({without(piece.substr(0, colon), is_space_or_line_break),
                             one_based_position(past_spaces(text, body_start + from)),
                             one_based_position(past_spaces(text, body_start + from + colon + 1)),
                             without(value, is_line_break), static_cast<std::int32_t>(value.size())});
        }
        if (semicolon == npos) break;
        from = semicolon + 1;
    }
    return found;
}

// Replaces `range` by `replacement` and nothing else: the caret, moved on when the change lies
// before it, and the first visible line stay where the user left them.
void replace_in_place(editor& ed, text_range range, std::string_view replacement) {
    const text_range caret = ed.selection();
    const std::size_t first_line = ed.first_visible_line();
    ed.set_selection(range);
    ed.replace_selection(replacement);
    text_range kept = caret;
    if (caret.start >= range.end())
        kept.start = caret.start - range.length + replacement.size();
    else if (caret.end() > range.start)
        kept = {range.start + replacement.size(), 0};
    ed.set_selection(kept);
    ed.set_first_visible_line(first_line);
}

// The first `c` at or after offsets that never decrease, before `end`: each byte is searched once
// however many rules ask, and a brace that is far away is found once, not again from every rule.
class forward_finder {
public:
    forward_finder(std::string_view text, char c, std::size_t end) : text_(text), c_(c), end_(end) {}

    std::size_t at_or_after(std::size_t from) {
        if (searched_ && (found_ == npos || found_ >= from)) return found_;
        searched_ = true;
        // Runs of braces are common in broken sheets: the next one is often the very next byte.
        if (from < end_ && text_[from] == c_) return found_ = from;
        const void* hit = from < end_ ? std::memchr(text_.data() + from, c_, end_ - from) : nullptr;
        found_ = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : npos;
        return found_;
    }

private:
    std::string_view text_;
    char c_;
    std::size_t end_;
    std::size_t found_ = npos;
    bool searched_ = false;
};

// Whether the selector from `from` up to the next "," (or `to`), without blanks, is `wanted` in
// any case. It reads no further than it needs to tell.
bool selector_equals(std::string_view text, std::size_t from, std::size_t to, std::string_view wanted) {
    std::size_t matched = 0;
    for (std::size_t at = from; at < to; ++at) {
        const char c = text[at];
        if (c == ',') break;
        if (is_space_or_line_break(c)) continue;
        if (matched == wanted.size() || ascii_lower(c) != ascii_lower(wanted[matched])) return false;
        ++matched;
    }
    return matched == wanted.size();
}

// The position of the wanted selector in the rule whose selectors run from `begin` to its "{" at
// `open` and whose body ends at `close`; -1 when it is not there. A rule needs a declaration (a
// ":" in its body) and a selector that is not blank.
std::int32_t find_in_rule(std::string_view text, std::size_t begin, std::size_t open, std::size_t close,
                          std::string_view wanted) {
    if (!std::memchr(text.data() + open + 1, ':', close - open - 1)) return -1;
    std::size_t last_filled = open;
    while (last_filled > begin && is_space_or_line_break(text[last_filled - 1])) --last_filled;
    if (last_filled == begin) return -1;
    if (selector_equals(text, begin, open, wanted)) return one_based_position(past_blanks(text, begin));
    for (std::size_t at = begin; at < open;) {
        const void* comma = std::memchr(text.data() + at, ',', open - at);
        if (!comma) break;
        at = static_cast<std::size_t>(static_cast<const char*>(comma) - text.data()) + 1;
        if (selector_equals(text, at, open, wanted)) return one_based_position(past_spaces(text, at));
    }
    return -1;
}

std::string answer(std::int32_t selector_position, const clshtnode& element) {
    return std::to_string(selector_position) + "|" + std::to_string(element.spos) + "|" + std::to_string(element.sepos);
}

}  // namespace

std::int32_t css_selector_position(std::string_view text, int index, std::int32_t start) {
    if (start < 1 || static_cast<std::size_t>(start) > text.size() + 1) return -1;
    std::size_t at = past_blanks(text, static_cast<std::size_t>(start - 1));
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = text.find(',', at);
        if (comma == npos) return -1;
        at = past_spaces(text, comma + 1);
    }
    return one_based_position(at);
}

std::int32_t css_declaration_position(std::string_view text, int index, std::int32_t start) {
    if (start < 1 || static_cast<std::size_t>(start) > text.size() + 1) return -1;
    std::size_t at = past_spaces(text, static_cast<std::size_t>(start - 1));
    for (int i = 0; i < index; ++i) {
        const std::size_t semicolon = text.find(';', at);
        if (semicolon == npos) return -1;
        at = past_spaces(text, semicolon + 1);
    }
    return one_based_position(at);
}

std::int32_t css_value_position(std::string_view text, std::int32_t name_position) {
    if (name_position < 1 || static_cast<std::size_t>(name_position) > text.size()) return -1;
    const std::size_t colon = text.find(':', static_cast<std::size_t>(name_position - 1));
    if (colon == npos) return -1;
    return one_based_position(past_spaces(text, colon + 1));
}

css_declarations css_parse_rule(std::string_view text, std::int32_t rule_position, std::int32_t style_start,
                                std::int32_t style_tag_end) {
    css_declarations records;
    const std::optional<rule_bounds> rule = locate_rule(text, rule_position, style_start, style_tag_end);
    if (!rule) return records;
    const std::vector<declaration_piece> declarations = read_declarations(text, *rule);
    for (const selector_piece& selector : read_selectors(text, *rule))
        for (const declaration_piece& d : declarations)
            records.push_back({selector.tag, selector.position, d.atname, d.atnamepos, d.atvalpos, d.atvalue, d.atvallen});
    return records;
}

std::string css_find_selector_rule(const editor& ed, const tag_dictionary& dictionary, std::string_view selector) {
    const editor_text_mirror mirror(ed);
    tag_attribute_lists lists;
    for (const clshtnode& element : find_tag_nodes(ed, dictionary, "style")) {
        parse_tag_attributes_at(lists, mirror, dictionary, element.spos, false);
        if (to_ascii_lower(get_attribute_value(lists, "type")) != "text/css" || element.sepos == 0) continue;
        const std::string_view text = ed.text();
        const std::size_t end = element.epos > 0 ? static_cast<std::size_t>(element.epos - 1) : text.size();
        // The first rule begins after a "}" inside the start tag, if it holds one.
        const auto tag_start = static_cast<std::size_t>(element.spos - 1);
        const auto tag_end = static_cast<std::size_t>(element.sepos - 1);
        const std::size_t brace = text.substr(tag_start, tag_end - tag_start + 1).rfind('}');
        // One forward pass: each rule's selectors begin after the last "}" before its "{", as
        // css_parse_rule reads them, so a "}" that closes no rule only moves the start on.
        forward_finder opens(text, '{', end);
        forward_finder closes(text, '}', end);
        for (std::size_t begin = brace == npos ? tag_end + 1 : tag_start + brace + 1;;) {
            const std::size_t open = opens.at_or_after(begin);
            const std::size_t close = closes.at_or_after(begin);
            if (open == npos || close == npos) break;
            if (close < open) {
                begin = close + 1;
                continue;
            }
            const std::int32_t found = find_in_rule(text, begin, open, close, selector);
            if (found != -1) return answer(found, element);
            // Without an end tag only the element's first rule is read.
            if (element.epos == -1) break;
            begin = close + 1;
        }
    }
    return std::string(css_no_rule);
}

std::string css_get_property(const editor& ed, std::int32_t rule_position, std::int32_t style_start,
                             std::int32_t style_tag_end, std::string_view name) {
    const std::string_view text = ed.text();
    const std::optional<rule_bounds> rule = locate_rule(text, rule_position, style_start, style_tag_end);
    if (!rule || !has_selector(text, *rule)) return std::string(css_no_property);
    for (const declaration_piece& d : read_declarations(text, *rule))
        if (equals_ignoring_case(d.atname, name)) return d.atvalue;
    return std::string(css_no_property);
}

void css_set_property(editor& ed, std::string_view name, std::string_view value, std::int32_t rule_position,
                      std::int32_t style_start, std::int32_t style_tag_end) {
    const std::string_view text = ed.text();
    if (!positions_fit(text, rule_position, style_start, style_tag_end)) return;
    const std::optional<rule_bounds> rule = locate_rule(text, rule_position, style_start, style_tag_end);
    if (rule) {
        // A rule without a selector is none that css_parse_rule reports: nothing is set in it.
        if (!has_selector(text, *rule)) return;
        for (const declaration_piece& d : read_declarations(text, *rule)) {
            if (!equals_ignoring_case(d.atname, name)) continue;
            const text_range old{static_cast<std::size_t>(d.atvalpos - 1), static_cast<std::size_t>(d.atvallen)};
            if (text.substr(old.start, old.length) != value) replace_in_place(ed, old, value);
            return;
        }
    }
    // The rule takes the declaration before its own "}", never before a "}" that closes no rule
    // and lies between the caller's position and the rule.
    const auto from = static_cast<std::size_t>(rule_position - 1);
    std::size_t at = rule ? rule->close : find_before_style_end(text, '}', from);
    if (at == npos) at = find_before_style_end(text, ';', from);
    if (at == npos) return;
    std::string added = "\r\n";
    if (at < 2 || text[at - 2] != ';') added += ';';
    added.append(name).append(" : ").append(value).append(";");
    replace_in_place(ed, {at, 0}, added);
}

}  // namespace dravik

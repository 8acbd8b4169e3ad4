#include "shared/implied_end_tags.h"

#include <algorithm>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

// What HTML's rules say of one lower-case name.
struct name_rules {
    bool closes_paragraph = false;
    std::uint8_t bounds = 0;  // one bit per open_elements::search
    std::optional<open_elements::ended> ended;
};

constexpr std::uint8_t bound_bit(open_elements::search search) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(search));
}

constexpr std::string_view ended_names[open_elements::ended_count] = {
    "p", "li", "dt", "dd", "option", "optgroup", "tr", "td", "th", "tbody", "thead", "tfoot"};

using rule_table = std::unordered_map<std::string_view, name_rules>;

rule_table make_rules() {
    rule_table rules;
    // Start tags that end an open paragraph.
    for (std::string_view name :
         {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div", "dl", "dd", "dt",
          "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header", "hgroup",
          "hr", "li", "listing", "main", "menu", "nav", "ol", "p", "plaintext", "pre", "section", "summary", "table",
          "ul", "xmp"})
        rules[name].closes_paragraph = true;
    // The elements a search for an open paragraph does not look past.
    for (std::string_view name :
         {"applet", "button", "caption", "html", "marquee", "object", "table", "td", "template", "th"})
        rules[name].bounds |= bound_bit(open_elements::search::paragraph);
    // The elements a search for an open list item does not look past: the structural ones, but
    // for "address", "div" and "p", which may stand between an item and its content.
    for (std::string_view name :
         {"applet", "area", "article", "aside", "base", "basefont", "bgsound", "blockquote", "body", "br", "button",
          "caption", "center", "col", "colgroup", "dd", "details", "dir", "dl", "dt", "embed", "fieldset",
          "figcaption", "figure", "footer", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head",
          "header", "hgroup", "hr", "html", "iframe", "img", "input", "li", "link", "listing", "main", "marquee",
          "menu", "meta", "nav", "noembed", "noframes", "noscript", "object", "ol", "param", "plaintext", "pre",
          "script", "section", "select", "source", "style", "summary", "table", "tbody", "td", "template",
          "textarea", "tfoot", "th", "thead", "title", "tr", "track", "ul", "wbr", "xmp"})
        rules[name].bounds |= bound_bit(open_elements::search::item);
    // The elements a search inside a table does not look past.
    for (std::string_view name : {"html", "table", "template"})
        rules[name].bounds |= bound_bit(open_elements::search::table);
    for (std::size_t i = 0; i < open_elements::ended_count; ++i)
        rules[ended_names[i]].ended = static_cast<open_elements::ended>(i);
    return rules;
}

const name_rules no_rules;

// The rules of a name already in lower case, or none for a name no rule mentions.
const name_rules& rules_of_lower(std::string_view lower) {
    static const rule_table rules = make_rules();
    const auto found = rules.find(lower);
    return found == rules.end() ? no_rules : found->second;
}

const name_rules& rules_of(std::string_view name) {
    // No rule names anything longer: a longer name needs no lower-cased copy.
    char lower[12];
    if (name.size() > sizeof lower) return no_rules;
    std::transform(name.begin(), name.end(), lower, ascii_lower);
    return rules_of_lower(std::string_view(lower, name.size()));
}

// The place of the nearest open element among `places` (in order) before `limit`, if any.
std::optional<std::size_t> nearest_before(const std::vector<std::size_t>& places, std::size_t limit) {
    if (places.empty()) return std::nullopt;
    if (places.back() < limit) return places.back();
    const auto after = std::lower_bound(places.begin(), places.end(), limit);
    if (after == places.begin()) return std::nullopt;
    return *(after - 1);
}

}  // namespace

bool closes_paragraph(std::string_view name) { return rules_of(name).closes_paragraph; }
bool bounds_paragraph_search(std::string_view name) {
    return rules_of(name).bounds & bound_bit(open_elements::search::paragraph);
}
bool bounds_item_search(std::string_view name) { return rules_of(name).bounds & bound_bit(open_elements::search::item); }
bool bounds_table_search(std::string_view name) { return rules_of(name).bounds & bound_bit(open_elements::search::table); }

open_elements::open_elements() {
    for (std::size_t i = 0; i < ended_count; ++i) ended_places_[i] = &places_[std::string(ended_names[i])];
}

std::vector<std::size_t>& open_elements::places_of_key() {
    const auto found = places_.find(key_);
    return found != places_.end() ? found->second : places_[key_];
}

void open_elements::push(std::string_view name) {
    key_.assign(name);
    for (char& c : key_) c = ascii_lower(c);
    std::vector<std::size_t>& same_name = places_of_key();
    same_name.push_back(open_.size());
    const std::uint8_t bounds = rules_of_lower(key_).bounds;
    for (std::size_t search = 0; search < search_count; ++search)
        if (bounds & (1u << search)) bounds_[search].push_back(open_.size());
    open_.push_back({&same_name, bounds});
}

void open_elements::pop(std::size_t count) {
    for (; count > 0 && !open_.empty(); --count) {
        const element& innermost = open_.back();
        innermost.same_name->pop_back();
        for (std::size_t search = 0; search < search_count; ++search)
            if (innermost.bounds & (1u << search)) bounds_[search].pop_back();
        open_.pop_back();
    }
}

std::optional<std::size_t> open_elements::inside_nearest(std::string_view name) const {
    key_.assign(name);
    for (char& c : key_) c = ascii_lower(c);
    const auto found = places_.find(key_);
    if (found == places_.end() || found->second.empty()) return std::nullopt;
    return open_.size() - 1 - found->second.back();
}

std::size_t open_elements::close_nearest(std::initializer_list<ended> wanted, search bounded_by, std::size_t skip) const {
    if (skip >= open_.size()) return 0;
    const std::size_t limit = open_.size() - skip;
    std::optional<std::size_t> nearest;
    for (const ended name : wanted)
        if (const std::optional<std::size_t> place = nearest_before(*ended_places_[name], limit))
            nearest = std::max(nearest.value_or(0), *place);
    if (!nearest) return 0;
    // An element that is both wanted and a bound is found: the search looks at what it wants first.
    const std::optional<std::size_t> bound = nearest_before(bounds_[static_cast<std::size_t>(bounded_by)], limit);
    if (bound && *bound > *nearest) return 0;
    return open_.size() - *nearest;
}

bool open_elements::innermost_is(ended wanted, std::size_t skip) const {
    return skip < open_.size() && open_[open_.size() - 1 - skip].same_name == ended_places_[wanted];
}

std::size_t closed_by_start_tag(const open_elements& open, std::string_view name) {
    using ended = open_elements::ended;
    using search = open_elements::search;
    const std::optional<ended> started = rules_of(name).ended;
    const auto starts = [&started](std::initializer_list<ended> names) {
        return started && std::find(names.begin(), names.end(), *started) != names.end();
    };
    std::size_t closed = 0;
    const auto at_least = [&closed](std::size_t depth) { closed = std::max(closed, depth); };

    if (starts({ended::li})) at_least(open.close_nearest({ended::li}, search::item));
    if (starts({ended::dd, ended::dt})) at_least(open.close_nearest({ended::dd, ended::dt}, search::item));
    if (closes_paragraph(name)) at_least(open.close_nearest({ended::p}, search::paragraph, closed));

    if (starts({ended::option, ended::optgroup}) && open.innermost_is(ended::option, closed)) ++closed;
    if (starts({ended::optgroup}) && open.innermost_is(ended::optgroup, closed)) ++closed;

    // A cell, a row or a row group ends the cell, the row and the row group that are open.
    if (starts({ended::td, ended::th, ended::tr, ended::tbody, ended::thead, ended::tfoot}))
        at_least(open.close_nearest({ended::td, ended::th}, search::table));
    if (starts({ended::tr, ended::tbody, ended::thead, ended::tfoot}))
        at_least(open.close_nearest({ended::tr}, search::table));
    if (starts({ended::tbody, ended::thead, ended::tfoot}))
        at_least(open.close_nearest({ended::tbody, ended::thead, ended::tfoot}, search::table));
    return closed;
}

}  // namespace dravik

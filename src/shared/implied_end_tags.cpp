#include "shared/implied_end_tags.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

bool named_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view n) { return equals_ignoring_case(name, n); });
}

// Start tags that end an open paragraph.
bool closes_paragraph(std::string_view name) {
    return named_one_of(name, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir",
                               "div", "dl", "dd", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1",
                               "h2", "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "li", "listing", "main",
                               "menu", "nav", "ol", "p", "plaintext", "pre", "section", "summary", "table", "ul",
                               "xmp"});
}

// The elements a search for an open paragraph does not look past.
bool bounds_paragraph_search(std::string_view name) {
    return named_one_of(name, {"applet", "button", "caption", "html", "marquee", "object", "table", "td", "template",
                               "th"});
}

// The elements a search for an open list item does not look past: the structural ones, but
// for the three that may stand between an item and its content.
bool bounds_item_search(std::string_view name) {
    if (named_one_of(name, {"address", "div", "p"})) return false;
    return named_one_of(name, {"applet", "area", "article", "aside", "base", "basefont", "bgsound", "blockquote",
                               "body", "br", "button", "caption", "center", "col", "colgroup", "dd", "details",
                               "dir", "dl", "dt", "embed", "fieldset", "figcaption", "figure", "footer", "form",
                               "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup",
                               "hr", "html", "iframe", "img", "input", "li", "link", "listing", "main", "marquee",
                               "menu", "meta", "nav", "noembed", "noframes", "noscript", "object", "ol", "param",
                               "plaintext", "pre", "script", "section", "select", "source", "style", "summary",
                               "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead", "title",
                               "tr", "track", "ul", "wbr", "xmp"});
}

// The elements a search inside a table does not look past.
bool bounds_table_search(std::string_view name) { return named_one_of(name, {"html", "table", "template"}); }

// The depth, counted from the innermost, through which the search closes: from the `skip`
// innermost elements on, the nearest element `wanted` accepts, unless `bounds` stops the search
// first. 0 when none is found.
template <typename Wanted, typename Bounds>
std::size_t close_nearest(std::span<const std::string_view> open, std::size_t skip, Wanted wanted, Bounds bounds) {
    for (std::size_t depth = skip + 1; depth <= open.size(); ++depth) {
        const std::string_view name = open[open.size() - depth];
        if (wanted(name)) return depth;
        if (bounds(name)) return 0;
    }
    return 0;
}

constexpr std::array<std::string_view, 11> ended_by_html = {"p",  "li", "dt",    "dd",    "option", "tr",
                                                           "td", "th", "tbody", "thead", "tfoot"};

std::size_t ended_index(std::string_view name) {
    for (std::size_t i = 0; i < ended_by_html.size(); ++i)
        if (equals_ignoring_case(name, ended_by_html[i])) return i;
    return ended_by_html.size();
}

}  // namespace

void open_elements::push(std::string_view name) {
    names_.push_back(name);
    if (const std::size_t i = ended_index(name); i < counts_.size()) ++counts_[i];
}

void open_elements::pop(std::size_t count) {
    for (; count > 0 && !names_.empty(); --count) {
        if (const std::size_t i = ended_index(names_.back()); i < counts_.size()) --counts_[i];
        names_.pop_back();
    }
}

bool open_elements::any_open(std::string_view name) const {
    const std::size_t i = ended_index(name);
    return i < counts_.size() && counts_[i] > 0;
}

std::size_t closed_by_start_tag(const open_elements& elements, std::string_view name) {
    const std::span<const std::string_view> open = elements.names();
    const auto open_any = [&elements](std::initializer_list<std::string_view> names) {
        return std::any_of(names.begin(), names.end(), [&elements](std::string_view n) { return elements.any_open(n); });
    };
    std::size_t closed = 0;
    const auto at_least = [&closed](std::size_t depth) { closed = std::max(closed, depth); };

    if (named_one_of(name, {"li"}) && open_any({"li"}))
        at_least(close_nearest(open, 0, [](std::string_view n) { return equals_ignoring_case(n, "li"); },
                               bounds_item_search));
    if (named_one_of(name, {"dd", "dt"}) && open_any({"dd", "dt"}))
        at_least(close_nearest(open, 0, [](std::string_view n) { return named_one_of(n, {"dd", "dt"}); },
                               bounds_item_search));
    if (open_any({"p"}) && closes_paragraph(name))
        at_least(close_nearest(open, closed, [](std::string_view n) { return equals_ignoring_case(n, "p"); },
                               bounds_paragraph_search));

    const auto innermost_left = [&]() -> std::string_view {
        return closed < open.size() ? open[open.size() - closed - 1] : std::string_view();
    };
    if (named_one_of(name, {"option", "optgroup"}) && equals_ignoring_case(innermost_left(), "option")) ++closed;
    if (equals_ignoring_case(name, "optgroup") && equals_ignoring_case(innermost_left(), "optgroup")) ++closed;

    // A cell, a row or a row group ends the cell, the row and the row group that are open.
    if (named_one_of(name, {"td", "th", "tr", "tbody", "thead", "tfoot"}) && open_any({"td", "th"}))
        at_least(close_nearest(open, 0, [](std::string_view n) { return named_one_of(n, {"td", "th"}); },
                               bounds_table_search));
    if (named_one_of(name, {"tr", "tbody", "thead", "tfoot"}) && open_any({"tr"}))
        at_least(close_nearest(open, 0, [](std::string_view n) { return equals_ignoring_case(n, "tr"); },
                               bounds_table_search));
    if (named_one_of(name, {"tbody", "thead", "tfoot"}) && open_any({"tbody", "thead", "tfoot"}))
        at_least(close_nearest(open, 0, [](std::string_view n) { return named_one_of(n, {"tbody", "thead", "tfoot"}); },
                               bounds_table_search));
    return closed;
}

}  // namespace dravik

#include "templates/template_edit_texts.h"

#include "templates/region_at.h"

namespace dravik {

namespace {

constexpr std::string_view comment_close = "-->";

// One left-to-right pass removing each comment that starts with `prefix`. Answers false, keeping
// the rest from the unclosed marker on, when a marker has no "-->" after it.
bool remove_comments(std::string_view text, std::string_view prefix, std::string& out) {
    out.clear();
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at; (at = text.find(prefix, copied)) != std::string_view::npos;) {
        const std::size_t close = text.find(comment_close, at);
        out.append(text.substr(copied, at - copied));
        if (close == std::string_view::npos) {
            out.append(text.substr(at));
            return false;
        }
        copied = close + comment_close.size();
    }
    out.append(text.substr(copied));
    return true;
}

// Removes comments with `prefix` until none is left: text on both sides of a removed comment can
// join into a new one.
bool remove_all_comments(std::string& text, std::string_view prefix) {
    std::string next;
    while (text.find(prefix) != std::string_view::npos) {
        const bool closed = remove_comments(text, prefix, next);
        text.swap(next);
        if (!closed) return false;
    }
    return true;
}

}  // namespace

bool is_valid_region_name(std::string_view name) {
    // "--!>" ends a comment in a browser just as "-->" does, and would leave the marker's rest on the page.
    return !name.empty() && name.find('#') == std::string_view::npos && name.find(comment_close) == std::string_view::npos && name.find("--!>") == std::string_view::npos;
}

marked_region mark_template_region(region_kind kind, std::string_view name, text_range selected) {
    marked_region marked{region_begin_marker(marker_side::template_side, kind, name),
                         region_end_marker(marker_side::template_side, kind, name), 0};
    marked.caret = selected.start + marked.begin_marker.size() +
                   (selected.length == 0 ? 0 : selected.length + marked.end_marker.size());
    return marked;
}

marker_removal remove_template_markers(std::string_view text) {
    marker_removal removal{std::string(text), true};
    removal.complete = remove_all_comments(removal.text, "<!--#instance#") &&
                       remove_all_comments(removal.text, "<!--#template#");
    return removal;
}

std::optional<entry_copy> repeat_entry_copy(std::string_view text, std::int64_t caret, entry_placement placement) {
    if (get_template_region_at(text, caret) != 3) return std::nullopt;
    const auto c = static_cast<std::size_t>(caret);
    // The last entry begin wholly before the caret and the first entry end from the byte before it.
    if (c < entry_begin.size()) return std::nullopt;
    const std::size_t begin = text.rfind(entry_begin, c - entry_begin.size());
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find(entry_end, c - 1);
    if (end == std::string_view::npos) return std::nullopt;
    entry_copy copy{0, std::string(text.substr(begin, end + entry_end.size() - begin))};
    const std::string_view region_begin = short_stem(region_begin_stem(marker_side::instance_side, region_kind::repeated));
    const std::string_view region_end = short_stem(region_end_stem(marker_side::instance_side, region_kind::repeated));
    switch (placement) {
    case entry_placement::after:
        copy.offset = end + entry_end.size();
        break;
    case entry_placement::before:
        copy.offset = begin;
        break;
    case entry_placement::at_beginning: {
        const std::size_t region = c < region_begin.size() ? std::string_view::npos : text.rfind(region_begin, c - region_begin.size());
        const std::size_t close = region == std::string_view::npos ? std::string_view::npos : text.find(marker_close, region);
        if (close == std::string_view::npos) return std::nullopt;
        copy.offset = close + marker_close.size();
        break;
    }
    case entry_placement::at_end: {
        const std::size_t region = text.find(region_end, c - 1);
        if (region == std::string_view::npos) return std::nullopt;
        copy.offset = region;
        break;
    }
    }
    return copy;
}

}  // namespace dravik

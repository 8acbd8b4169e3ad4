#include "templates/instance_rebuild.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "templates/template_instances.h"
#include "templates/template_markers.h"

namespace dravik {

namespace {

// A region of the page: its begin marker's start, its content's start and the start of its end
// marker.
struct region_span {
    std::size_t begin = 0;
    std::size_t content = 0;
    std::size_t end = 0;
};

// The first region of that kind and name in `text[from, to)`, closed inside it.
std::optional<region_span> find_region(std::string_view text, region_kind kind, std::string_view name,
                                       std::size_t from = 0, std::size_t to = std::string_view::npos) {
    to = std::min(to, text.size());
    const std::string begin_marker = region_begin_marker(marker_side::instance_side, kind, name);
    const std::size_t begin = text.find(begin_marker, from);
    if (begin == std::string_view::npos || begin >= to) return std::nullopt;
    const std::string end_marker = region_end_marker(marker_side::instance_side, kind, name);
    const std::size_t content = begin + begin_marker.size();
    const std::size_t end = text.find(end_marker, content);
    if (end == std::string_view::npos || end + end_marker.size() > to) return std::nullopt;
    return region_span{begin, content, end};
}

// The name of the marker that starts at the 0-based `at`.
std::string name_at(std::size_t at, std::string_view text) {
    return get_template_region_name(static_cast<std::int64_t>(at) + 1, text);
}

// Rebuilds `text` region by region: for each begin marker of `kind` whose end `end_of(name, at)`
// finds, `rewrite(at, name, end)` may answer the text that takes the place of the region up to its
// end marker. A region it passes over stays, and the search goes on inside it.
template <typename end_finder, typename rewriter>
std::string rewrite_regions(std::string_view text, region_kind kind, end_finder&& end_of, rewriter&& rewrite) {
    const std::string_view begin_stem = region_begin_stem(marker_side::instance_side, kind);
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t p = text.find(begin_stem); p != std::string_view::npos; p = text.find(begin_stem, p + 1)) {
        if (p < copied) continue;
        const std::string name = name_at(p, text);
        if (name == template_error) continue;
        const std::size_t end = end_of(name, p);
        if (end == std::string_view::npos) continue;
        std::optional<std::string> replacement = rewrite(p, name, end);
        if (!replacement) continue;
        out.append(text.substr(copied, p - copied)).append(*replacement);
        copied = end;
    }
    out.append(text.substr(copied));
    return out;
}

// Each editable region of `text` with a closed counterpart of its name in `source[from, to)` takes
// that counterpart's begin marker and content; the others keep their own.
std::string fill_editable_regions(std::string_view text, std::string_view source, std::size_t from = 0,
                                  std::size_t to = std::string_view::npos) {
    return rewrite_regions(
        text, region_kind::editable,
        [text](const std::string& name, std::size_t at) {
            return text.find(region_end_marker(marker_side::instance_side, region_kind::editable, name), at);
        },
        [&](std::size_t, const std::string& name, std::size_t) -> std::optional<std::string> {
            const std::optional<region_span> filled = find_region(source, region_kind::editable, name, from, to);
            if (!filled) return std::nullopt;
            return std::string(source.substr(filled->begin, filled->end - filled->begin));
        });
}

// The page's repeated region, when it has one, and where each of its repeat entries starts.
struct entry_spans {
    std::optional<region_span> region;
    std::vector<std::size_t> starts;
    std::size_t entry_end(std::size_t k) const { return k + 1 < starts.size() ? starts[k + 1] : region->end; }
};

entry_spans find_entries(std::string_view instance_text, std::string_view name) {
    entry_spans found;
    found.region = find_region(instance_text, region_kind::repeated, name);
    if (!found.region) return found;
    for (std::size_t at = instance_text.find(entry_begin, found.region->begin + 1); at != std::string_view::npos && at < found.region->end;
         at = instance_text.find(entry_begin, at + 1)) {
        found.starts.push_back(at);
    }
    return found;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// A repetition count is a 16-bit number: more entries are a failure of the rebuild.
std::int16_t checked_count(const entry_spans& entries) {
    if (entries.starts.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw std::overflow_error("more repeat entries than a count holds");
    }
    return static_cast<std::int16_t>(entries.starts.size());
}

// The template's repeated regions, each given the page's number of entries. A region ends at the
// first end stem followed by its name, whatever follows the name.
//
// A page made from the template holds each repeated region's body once, as its default row,
// without entry markers; only the repeat-entry commands add markers, and they copy an entry that
// exists. So a page region without entries keeps that row, its editable text carried over, and a
// region the page lacks gets it from the template, as a new page would. Only a region the user
// emptied of its rows stays empty.
std::string expand_repeated_regions(std::string_view text, std::string_view instance_text) {
    const std::string_view end_stem = region_end_stem(marker_side::instance_side, region_kind::repeated);
    return rewrite_regions(
        text, region_kind::repeated,
        [text, end_stem](const std::string& name, std::size_t at) { return text.find(std::string(end_stem).append(name), at); },
        [&](std::size_t at, const std::string& name, std::size_t end) -> std::optional<std::string> {
            const std::size_t body_start = std::min(text.find(marker_close, at) + marker_close.size(), end);
            const std::string_view body = text.substr(body_start, end - body_start);
            const entry_spans entries = find_entries(instance_text, name);
            checked_count(entries);
            std::string out(text.substr(at, body_start - at));
            if (entries.starts.empty()) {
                const std::optional<region_span>& row = entries.region;
                if (!row) return out.append(body);
                const std::string_view content = instance_text.substr(row->content, row->end - row->content);
                if (!is_blank(content)) out.append(fill_editable_regions(body, instance_text, row->content, row->end));
                return out;
            }
            for (std::size_t k = 0; k < entries.starts.size(); ++k) {
                out.append(entry_begin).append("\r\n");
                out.append(fill_editable_regions(body, instance_text, entries.starts[k], entries.entry_end(k)));
                out.append(entry_end).append("\r\n");
            }
            return out;
        });
}

// An editable region of the page as written: the name between its stem and "#-->", and whether
// that name reads back as written (it holds no "#"), so the rebuild can find the region by it.
struct written_region {
    std::string name;
    bool readable = true;
    std::string_view content;
};

// Calls `on_region` with every closed editable region of `text`, in text order.
template <typename visit>
void for_each_editable_region(std::string_view text, visit&& on_region) {
    const std::string_view begin_stem = region_begin_stem(marker_side::instance_side, region_kind::editable);
    for (std::size_t p = text.find(begin_stem); p != std::string_view::npos; p = text.find(begin_stem, p + 1)) {
        const std::string name = name_at(p, text);
        if (name == template_error) continue;
        const std::size_t close = text.find(marker_close, p);
        const std::size_t content = close + marker_close.size();
        const std::size_t end = text.find(region_end_marker(marker_side::instance_side, region_kind::editable, name), p);
        if (end == std::string_view::npos || content > end) continue;
        const std::string written(text.substr(p + begin_stem.size(), close - p - begin_stem.size()));
        on_region(written_region{written, written == name, text.substr(content, end - content)});
    }
}

// A page's text is kept when a region of its name in the rebuilt page holds it: a name alone is
// not enough, since a region that several entries share, or a new default row, takes the text of
// the first of them only.
std::vector<std::string> dropped_regions(std::string_view instance_text, std::string_view rebuilt) {
    using named_text = std::pair<std::string, std::string_view>;
    std::vector<named_text> kept;
    for_each_editable_region(rebuilt, [&kept](const written_region& region) { kept.emplace_back(region.name, region.content); });
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> dropped;
    for_each_editable_region(instance_text, [&](const written_region& region) {
        if (region.content.empty()) return;
        if (region.readable && std::binary_search(kept.begin(), kept.end(), named_text(region.name, region.content))) return;
        if (std::find(dropped.begin(), dropped.end(), region.name) == dropped.end()) dropped.push_back(region.name);
    });
    return dropped;
}

}  // namespace

instance_rebuild update_instance_from_template(std::string_view template_text, std::string_view instance_text,
                                               std::string_view template_path) {
    try {
        const std::string fresh = make_template_instance(template_text, template_path);
        // Editable regions outside repeated regions follow the first region of their name in the
        // page; inside a repeated region each entry refines that from its own counterpart.
        std::string rebuilt = expand_repeated_regions(fill_editable_regions(fresh, instance_text), instance_text);
        std::vector<std::string> dropped = dropped_regions(instance_text, rebuilt);
        return {std::move(rebuilt), std::move(dropped)};
    } catch (const std::overflow_error&) {
        return {std::string(template_error), {}};
    }
}

std::int16_t count_instance_repeat_entries(std::string_view instance_text, std::string_view name) {
    return checked_count(find_entries(instance_text, name));
}

}  // namespace dravik

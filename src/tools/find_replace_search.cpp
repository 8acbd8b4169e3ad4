/*
 * Chooses what Find Next does for a scope and its options, and does the searching over UTF-8 text
 * for a single step, for Replace All and for the walk through several documents. The searches go
 * through occurrence_finder, which answers byte ranges. For a single step,
 * step_over_selected_find_text first moves the caret off a selected match, and find_from_caret
 * then searches from the selection it returns. The walk keeps its place in the caller's
 * document_walk, so each call goes on where the last one stopped.
 */
#include "tools/find_replace_search.h"

#include <algorithm>

#include "platform/utf8.h"
#include "tools/search_pattern.h"

namespace dravik {

find_next_route route_for(find_replace_scope scope, const find_replace_options& options) {
    const bool shown = scope == find_replace_scope::this_document ||
                       (scope == find_replace_scope::site_documents && options.selection_only);
    // Whole Words rules out a search in every scope, here and in the cases below.
    if (shown) return options.whole_words ? find_next_route::nothing : find_next_route::shown_document;
    if (scope == find_replace_scope::site_documents) return find_next_route::nothing;
    // The walk knows two sets of options besides none.
    if (options.whole_words || options.selection_only) return find_next_route::nothing;
    // Forward, match_case does not affect the route; backward there is a route only with it, so
    // search_backwards alone gives nothing.
    if (!options.search_backwards) return find_next_route::open_documents_forward;
    return options.match_case ? find_next_route::open_documents_backward : find_next_route::nothing;
}

occurrence_finder::occurrence_finder(std::string_view find, bool match_case)
    : expression_(search_regexp(find, {match_case, false, false}, false)), empty_(find.empty()) {}

std::optional<text_range> occurrence_finder::first_from(std::string_view text, std::size_t from) const {
    regexp_match match;
    // An empty find text is turned away before the expression runs, so the loops that step on from
    // a match never start on one.
    if (empty_ || !expression_.find(text, from, match)) return std::nullopt;
    return text_range{match.offset, match.length};
}

std::optional<text_range> occurrence_finder::last_within(std::string_view text, std::size_t end) const {
    // Cutting the text at `end` keeps out a match that begins before it but runs past it. For "aa"
    // in "aaa", end 3 gives the match at 1 and end 2 the one at 0.
    const std::string_view before = text.substr(0, std::min(end, text.size()));
    std::optional<text_range> last;
    // Occurrences may overlap, so each search starts one character past the last one found.
    for (std::size_t from = 0; from <= before.size();) {
        const std::optional<text_range> next = first_from(before, from);
        if (!next) break;
        last = next;
        from = utf8_next(before, next->start);
    }
    return last;
}

bool occurrence_finder::is_whole_occurrence(std::string_view text) const {
    const std::optional<text_range> first = first_from(text, 0);
    return first && first->start == 0 && first->length == text.size();
}

text_range step_over_selected_find_text(std::string_view text, std::string_view find, text_range selection) {
    // The bounds are tested first, since substr throws when its start lies past the end of the
    // text.
    if (selection.end() > text.size() ||
        !occurrence_finder(find, false).is_whole_occurrence(text.substr(selection.start, selection.length)))
        return selection;
    // Two characters, because find_from_caret backs up one before it searches forward. In ASCII
    // text a match selected at 5 gives caret 7 and a search from byte 6: past that match, yet
    // still able to find one that overlaps it.
    const std::size_t caret = std::min(utf8_next(text, utf8_next(text, selection.start)), text.size());
    return {caret, 0};
}

namespace {

// The first byte a forward search from the caret takes: that of the character before it.
std::size_t forward_start(std::string_view text, std::size_t caret) { return caret == 0 ? 0 : utf8_previous(text, caret); }

// The bytes a backward search from the caret looks within; a caret at the start counts as one
// character on.
std::size_t backward_end(std::string_view text, std::size_t caret) {
    return caret == 0 ? std::min(utf8_next(text, 0), text.size()) : caret;
}

}  // namespace

std::optional<text_range> find_from_caret(std::string_view text, const occurrence_finder& finder, bool backwards,
                                          text_range selection, bool selection_only) {
    // Only the start of the selection places the caret; its end serves as the Selection Only
    // limit.
    const std::size_t caret = std::min(selection.start, text.size());
    const std::optional<text_range> found = backwards ? finder.last_within(text, backward_end(text, caret))
                                                      : finder.first_from(text, forward_start(text, caret));
    if (found && selection_only && found->start >= selection.end()) return std::nullopt;
    return found;
}

std::vector<text_range> replace_all_runs(std::string_view text, std::string_view find,
                                         const find_replace_options& options) {
    std::vector<text_range> runs;
    if (options.whole_words) return runs;
    const occurrence_finder finder(find, options.match_case);
    const bool backwards = options.search_backwards;
    const std::size_t caret = std::min<std::size_t>(1, text.size());
    std::optional<text_range> next = find_from_caret(text, finder, backwards, {caret, 0}, options.selection_only);
    while (next) {
        runs.push_back(*next);
        // After a replacement the caret stands at its end, which is where the selection the
        // Selection Only limit reads now ends.
        const std::size_t limit = next->end();
        // Going on from the edge of the last run keeps the runs from overlapping: forward, "aa" in
        // "aaaa" gives bytes 0 to 2 and 2 to 4. The text is not changed here, so every offset
        // refers to it as passed in.
        next = backwards ? finder.last_within(text, next->start) : finder.first_from(text, next->end());
        if (next && options.selection_only && next->start >= limit) next.reset();
    }
    // A backward search collects the runs from last to first, while the answer is in text order.
    if (backwards) std::reverse(runs.begin(), runs.end());
    return runs;
}

document_walk document_walk::starting_at(int feind, std::string_view text, std::size_t febsel, bool backwards) {
    const std::size_t caret = std::min(febsel, text.size());
    return {feind, feind, backwards ? backward_end(text, caret) : forward_start(text, caret), 0, backwards};
}

std::optional<walk_match> walk_open_documents(std::span<const std::string_view> texts, document_walk& walk,
                                              const occurrence_finder& finder) {
    const bool backwards = walk.backwards;
    const int count = static_cast<int>(texts.size());
    // Counting the documents passed ends the walk: of 3 documents, a forward walk from 1 takes 1,
    // 2 and 0, then stops without searching the start of document 1. The range test keeps `ceind`
    // a valid index even if `texts` is shorter than on an earlier call.
    while (walk.documents_passed < count && walk.ceind >= 0 && walk.ceind < count) {
        const std::string_view text = texts[static_cast<std::size_t>(walk.ceind)];
        const std::optional<text_range> found =
            backwards ? finder.last_within(text, walk.cebsel) : finder.first_from(text, walk.cebsel);
        if (found) {
            // On past this match, overlapping ones included; never onto it again.
            walk.cebsel = backwards ? utf8_previous(text, found->end()) : utf8_next(text, found->start);
            return walk_match{walk.ceind, *found};
        }
        ++walk.documents_passed;
        // Adding count before the modulo keeps the index from going negative: backward from 0 of 3
        // leads to 2.
        walk.ceind = backwards ? (walk.ceind + count - 1) % count : (walk.ceind + 1) % count;
        walk.cebsel = backwards ? texts[static_cast<std::size_t>(walk.ceind)].size() : 0;
    }
    return std::nullopt;
}

}  // namespace dravik

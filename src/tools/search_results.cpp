/*
 * Builds and trims the listing of a search, and words the messages and tree names that go with it.
 * Matches enter through add in text order and are grouped into rows by line number; each row
 * refers by index into its document's shared lists of matches and line text. remove_rows therefore
 * has to move matches and row indexes together and keep the two totals in step. match_lines
 * supplies the line and its number for a position, counting carriage returns onward from the last
 * line it answered.
 */
#include "tools/search_results.h"

#include <algorithm>

namespace dravik {

namespace {

void append_without_line_feeds(std::string& kept, std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        // Without a further line feed, feed becomes the line's size and the next start lies beyond
        // it, which ends the loop.
        const std::size_t feed = std::min(line.find('\n', at), line.size());
        kept.append(line.substr(at, feed - at));
        at = feed + 1;
    }
}

}  // namespace

std::string search_stop_message(const search_stop& stop) {
    const std::string line = std::to_string(stop.line_number);
    const std::string where = stop.filename.empty() ? line : line + " of " + stop.filename;
    switch (stop.why) {
        case search_stop::kind::none: return {};
        case search_stop::kind::too_many:
            return "The search stopped after " + std::to_string(listed_match_limit) + " matches, at line " + where +
                   "; the rest are not listed.";
        case search_stop::kind::too_complex:
            return "The regular expression is too complex for this text (stopped at line " + where + ").";
    }
    return {};
}

std::string partial_list_message(const search_stop& stop) {
    return "The search stopped at line " + std::to_string(stop.line_number) +
           (stop.filename.empty() ? std::string() : " of " + stop.filename) +
           ", so this list does not hold every match: Replace All would leave the rest unreplaced. "
           "Nothing was replaced; search again with a simpler expression or a narrower one.";
}

void search_results::add(std::int32_t document, std::string_view filename, listed_match match,
                         std::string_view line, std::size_t line_number) {
    if (documents.empty() || documents.back().document != document)
        documents.push_back({document, std::string(filename), {}, {}, {}});
    result_document& listed = documents.back();
    // Only the last row is compared, which is enough because matches come in text order. The new
    // row takes the current size of matches as its first index, so it must be made before the
    // match is appended; its count of 0 becomes 1 below.
    if (listed.lines.empty() || listed.lines.back().line_number != line_number) {
        const std::size_t text_start = listed.line_texts.size();
        append_without_line_feeds(listed.line_texts, line);
        listed.lines.push_back(
            {listed.matches.size(), 0, text_start, listed.line_texts.size() - text_start, line_number});
        ++line_count;
    }
    listed.matches.push_back(std::move(match));
    ++listed.lines.back().count;
    ++match_count;
}

void search_results::remove_lines(std::size_t document_index, std::size_t first, std::size_t count) {
    const listed_rows run{document_index, first, count};
    remove_rows({&run, 1});
}

void search_results::remove_rows(std::span<const listed_rows> runs) {
    // The inner loop moves the same iterator on, so each pass here takes one document's
    // neighbouring runs. Runs of a document must stand together in list order, because their
    // indexes refer to its rows as they were before any was dropped.
    for (auto run = runs.begin(); run != runs.end();) {
        const std::size_t document_index = run->document;
        result_document& listed = documents.at(document_index);
        const std::size_t rows = listed.lines.size();
        // The rows and matches kept slide down over those dropped, in order; a dropped run goes
        // whole, its matches counted from where its first and last rows stand.
        std::size_t kept_lines = 0, kept_matches = 0, next = 0;
        const auto keep_until = [&](std::size_t end) {
            for (; next < end; ++next) {
                result_line& row = listed.lines[next];
                if (kept_matches != row.first) {  // a match moved onto itself would lose its text
                    std::move(listed.matches.begin() + static_cast<std::ptrdiff_t>(row.first),
                              listed.matches.begin() + static_cast<std::ptrdiff_t>(row.first + row.count),
                              listed.matches.begin() + static_cast<std::ptrdiff_t>(kept_matches));
                    row.first = kept_matches;
                }
                kept_matches += row.count;
                if (kept_lines != next) listed.lines[kept_lines] = row;
                ++kept_lines;
            }
        };
        // Runs past the document's last row name nothing: they are passed over.
        for (; run != runs.end() && run->document == document_index; ++run) {
            // Starting no earlier than next keeps rows shared by overlapping runs from being
            // subtracted twice.
            const std::size_t first = std::max(run->first, next);
            const std::size_t end = std::min(run->first + run->count, rows);
            if (first >= end) continue;
            keep_until(first);
            const result_line& last = listed.lines[end - 1];
            line_count -= end - first;
            // keep_until has rewritten only rows before this run, so these indexes are still the
            // old ones. With rows of 2, 1 and 3 matches, dropping the middle one subtracts 2 + 1 -
            // 2 = 1, and the third row's first index later moves from 3 to 2.
            match_count -= last.first + last.count - listed.lines[first].first;
            next = end;
        }
        keep_until(rows);
        listed.lines.resize(kept_lines);
        listed.matches.resize(kept_matches);
        // The texts of dropped rows stay while a row is kept: kept rows point into them by place.
        if (kept_lines == 0) listed.line_texts.clear();
    }
}

namespace {

struct line_bounds {
    std::size_t start, end;
};

line_bounds line_around(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    // The search starts one byte back so that a position on a CR belongs to the line it ends: in
    // "ab\rcd", position 2 gives bytes 0 to 2 and position 3 gives 3 to 5.
    const std::size_t cr_before = position == 0 ? std::string_view::npos : text.rfind('\r', position - 1);
    return {cr_before == std::string_view::npos ? 0 : cr_before + 1, std::min(text.find('\r', position), text.size())};
}

}  // namespace

std::string_view match_lines::line_at(std::size_t position) {
    if (answered_ && position >= start_ && position <= end_) return text_.substr(start_, end_ - start_);
    const line_bounds line = line_around(text_, position);
    if (line.start < counted_to_) {  // an earlier line: count afresh
        counted_to_ = 0;
        number_ = 1;
    }
    // Only the CRs between the last counted line start and this one are added, so number_ stays
    // one more than the CRs before the line.
    number_ += static_cast<std::size_t>(
        std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_to_), text_.begin() + static_cast<std::ptrdiff_t>(line.start), '\r'));
    counted_to_ = line.start;
    start_ = line.start;
    end_ = line.end;
    answered_ = true;
    return text_.substr(start_, end_ - start_);
}

std::string document_node_key(std::int32_t document) { return "par_" + std::to_string(document); }

std::string line_node_key(const result_document& document, const result_line& line) {
    // The key is taken from the first match's stored position, so it differs once that position is
    // changed.
    return "chl_" + std::to_string(document.document) + "_" + std::to_string(document.first_match(line).position);
}

std::string line_node_tag(const result_document& document, const result_line& line) {
    const listed_match& first = document.first_match(line);
    return std::to_string(first.position) + "|" + first.matched;
}

}  // namespace dravik

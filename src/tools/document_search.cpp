#include "tools/document_search.h"

namespace dravik {

namespace {

// Every match of the expression in one document, as the query's part of it, in text order,
// until `take` answers false.
template <typename Take>
void each_match(const regexp& expression, const searched_document& document, bool whole_word, Take&& take) {
    expression.scan(document.text, [&](std::size_t offset, std::size_t length) {
        return take(query_part(document.text, {offset, length}, whole_word));
    });
}

// Lists a match; answers false once the listing is full.
bool list(search_results& results, const searched_document& document, match_lines& lines, text_range match) {
    std::shared_ptr<const std::string> line = lines.line_at(match.start);
    results.add(document.number, document.filename,
                {match.start, std::string(document.text.substr(match.start, match.length))}, std::move(line),
                lines.line_number());
    if (!results.full()) return true;
    results.cut_short = true;
    return false;
}

// The outcome once the documents are read: a listing when anything was listed.
find_outcome listed_or_not_found(search_results results) {
    find_outcome outcome;
    if (results.match_count > 0) {
        outcome.what = find_outcome::kind::listed;
        outcome.results = std::move(results);
    }
    return outcome;
}

std::optional<find_outcome> bad_pattern(const regexp& expression) {
    if (expression.valid()) return std::nullopt;
    find_outcome outcome;
    outcome.what = find_outcome::kind::bad_pattern;
    outcome.error = expression.error();
    return outcome;
}

find_outcome jump_to(std::int32_t document, std::size_t position) {
    find_outcome outcome;
    outcome.what = find_outcome::kind::jump;
    outcome.place = {document, position};
    return outcome;
}

}  // namespace

std::optional<find_direction> find_direction_named(std::string_view text) {
    if (text == "All") return find_direction::all;
    if (text == "Up") return find_direction::up;
    if (text == "Down") return find_direction::down;
    return std::nullopt;
}

find_outcome find_in_documents(std::span<const searched_document> documents, const find_request& request,
                               bool whole_word) {
    query_options options = request.options;
    options.whole_word = whole_word;
    const regexp expression = search_regexp(request.query, options, !request.go_to_first_match);
    if (auto failed = bad_pattern(expression)) return *std::move(failed);

    search_results results;
    for (const searched_document& document : documents) {
        if (request.go_to_first_match) {
            std::optional<text_range> first;
            each_match(expression, document, whole_word, [&first](text_range match) {
                first = match;
                return false;
            });
            if (first) return jump_to(document.number, first->start);
            continue;
        }
        match_lines lines(document.text);
        each_match(expression, document, whole_word,
                   [&](text_range match) { return list(results, document, lines, match); });
        if (results.cut_short) break;
    }
    return listed_or_not_found(std::move(results));
}

find_outcome find_from_caret(const searched_document& shown, const find_request& request, find_direction direction,
                             std::size_t caret) {
    const regexp expression = search_regexp(request.query, request.options, true);
    if (auto failed = bad_pattern(expression)) return *std::move(failed);

    const bool up = direction == find_direction::up;
    search_results results;
    match_lines lines(shown.text);
    std::optional<text_range> first;
    each_match(expression, shown, request.options.whole_word, [&](text_range match) {
        // Matches come in text order: going up, the first one at or past the caret ends them.
        if (up && match.start >= caret) return false;
        if (!up && match.start <= caret) return true;
        if (request.go_to_first_match) {
            first = match;
            return false;
        }
        return list(results, shown, lines, match);
    });
    if (first) return jump_to(shown.number, first->start);
    return listed_or_not_found(std::move(results));
}

}  // namespace dravik

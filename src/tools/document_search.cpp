#include "tools/document_search.h"

namespace dravik {

namespace {

// Every match of the expression in one document, as the query's part of it, in text order,
// until `take` answers false. Answers where the engine gave up, if it did.
template <typename Take>
regexp_stop each_match(const regexp& expression, const searched_document& document, bool whole_word, Take&& take) {
    expression.scan(document.text, [&](std::size_t offset, std::size_t length) {
        return take(query_part(document.text, {offset, length}, whole_word));
    });
    return expression.last_stop();
}

search_stop stop_at(search_stop::kind why, const searched_document& document, match_lines& lines,
                    std::size_t position) {
    lines.line_at(position);
    return {why, document.number, std::string(document.filename), lines.line_number(), {}};
}

// Lists a match; a match past the limit is not listed but stops the search at its line.
bool list(search_results& results, const searched_document& document, match_lines& lines, text_range match) {
    if (results.full()) {
        results.stop = stop_at(search_stop::kind::too_many, document, lines, match.start);
        return false;
    }
    const std::string_view line = lines.line_at(match.start);
    results.add(document.number, document.filename,
                {match.start, std::string(document.text.substr(match.start, match.length))}, line,
                lines.line_number());
    return true;
}

// Notes where the engine gave up in a document, if it did.
void note_engine_stop(search_stop& stop, const regexp_stop& engine, const searched_document& document,
                      match_lines& lines) {
    if (!engine.stopped) return;
    stop = stop_at(search_stop::kind::too_complex, document, lines, engine.offset);
    stop.reason = engine.reason;
}

find_outcome cancelled() {
    find_outcome outcome;
    outcome.what = find_outcome::kind::cancelled;
    return outcome;
}

// The outcome once the documents are read: a listing when anything was listed; a stop of the
// engine's says so, with whatever was listed before it.
find_outcome listed_or_not_found(search_results results) {
    find_outcome outcome;
    if (results.stop.why == search_stop::kind::too_complex)
        outcome.what = find_outcome::kind::too_complex;
    else if (results.match_count > 0)
        outcome.what = find_outcome::kind::listed;
    outcome.results = std::move(results);
    return outcome;
}

// A jump that found nothing before the engine gave up.
find_outcome engine_gave_up(const regexp_stop& engine, const searched_document& document) {
    if (engine.cancelled) return cancelled();
    search_results results;
    match_lines lines(document.text);
    note_engine_stop(results.stop, engine, document, lines);
    return listed_or_not_found(std::move(results));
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
                               bool whole_word, regexp_watch* watch) {
    query_options options = request.options;
    options.whole_word = whole_word;
    regexp expression = search_regexp(request.query, options, !request.go_to_first_match);
    if (auto failed = bad_pattern(expression)) return *std::move(failed);
    expression.set_watch(watch);

    search_results results;
    std::size_t read_before = 0;
    for (const searched_document& document : documents) {
        if (watch) watch->set_texts_before(read_before);
        read_before += document.text.size();
        if (request.go_to_first_match) {
            std::optional<text_range> first;
            const regexp_stop engine = each_match(expression, document, whole_word, [&first](text_range match) {
                first = match;
                return false;
            });
            if (first) return jump_to(document.number, first->start);
            if (engine.stopped) return engine_gave_up(engine, document);
            continue;
        }
        match_lines lines(document.text);
        const regexp_stop engine = each_match(expression, document, whole_word,
                                              [&](text_range match) { return list(results, document, lines, match); });
        if (engine.cancelled) return cancelled();
        note_engine_stop(results.stop, engine, document, lines);
        if (results.partial()) break;
    }
    return listed_or_not_found(std::move(results));
}

find_outcome find_from_caret(const searched_document& shown, const find_request& request, find_direction direction,
                             std::size_t caret, regexp_watch* watch) {
    regexp expression = search_regexp(request.query, request.options, true);
    if (auto failed = bad_pattern(expression)) return *std::move(failed);
    expression.set_watch(watch);

    const bool up = direction == find_direction::up;
    search_results results;
    match_lines lines(shown.text);
    std::optional<text_range> first;
    const regexp_stop engine = each_match(expression, shown, request.options.whole_word, [&](text_range match) {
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
    if (engine.cancelled) return cancelled();
    note_engine_stop(results.stop, engine, shown, lines);
    return listed_or_not_found(std::move(results));
}

}  // namespace dravik

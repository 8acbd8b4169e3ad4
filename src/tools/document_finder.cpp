#include "tools/document_finder.h"

#include <vector>

#include "tools/listed_replacement.h"

namespace dravik {

namespace {

searched_document as_searched(const clscodewindow& record, std::string_view text) {
    return {record.number, record.FILENAME, text};
}

}  // namespace

searched_document document_finder::shown_document() {
    return as_searched(*documents_.shown_document(), documents_.text_editor().text());
}

void document_finder::find(const find_request& request, std::string_view direction, bool all_documents) {
    const std::optional<find_direction> named = find_direction_named(direction);
    if (!named || !documents_.shown_document()) return;
    // An empty query matches between every two characters: a listing as long as the documents,
    // whose Replace All would write the replacement between every two characters.
    if (request.query.empty()) {
        prompts_.show(empty_query_message, message_icon::warning);
        return;
    }
    // The texts are taken here, on the window's thread; the search only reads them, and they stay
    // as they are until what it found has been shown.
    const text_readers::hold reading(documents_.text_editor().readers());
    std::vector<searched_document> searched;
    if (*named != find_direction::all || !all_documents) {
        searched.push_back(shown_document());
    } else {
        // Each document is read where it lives: the shown one in the editor, the others in their records.
        const clscodewindow* shown = documents_.shown_document();
        for (const clscodewindow& record : documents_.code_window_col())
            searched.push_back(&record == shown ? shown_document() : as_searched(record, record.rtfText.text));
    }
    std::size_t bytes = 0;
    for (const searched_document& document : searched) bytes += document.text.size();
    const std::size_t caret = documents_.text_editor().selection().start;
    regexp_watch watch;
    find_outcome outcome;
    const bool ended = hooks_.run_search(
        [&] {
            if (*named != find_direction::all)
                outcome = find_from_caret(searched.front(), request, *named, caret, &watch);
            else
                outcome = find_in_documents(searched, request, all_documents && request.options.whole_word, &watch);
        },
        watch, bytes);
    // A search that failed has said why; what it listed so far goes with it.
    if (!ended) outcome = {find_outcome::kind::cancelled, {}, {}, {}};
    tell(std::move(outcome));
}

void document_finder::tell(find_outcome outcome) {
    switch (outcome.what) {
        case find_outcome::kind::not_found: prompts_.show(no_match_message, message_icon::warning); break;
        case find_outcome::kind::bad_pattern:
            prompts_.show("The regular expression cannot be used: " + outcome.error, message_icon::warning);
            break;
        case find_outcome::kind::jump: go_to(outcome.place); break;
        case find_outcome::kind::cancelled: break;
        case find_outcome::kind::listed:
        case find_outcome::kind::too_complex: {
            const search_stop stop = outcome.results.stop;
            if (outcome.results.match_count > 0) hooks_.show_results(std::move(outcome.results));
            if (stop.stopped())
                prompts_.show(search_stop_message(stop), stop.why == search_stop::kind::too_complex
                                                             ? message_icon::warning
                                                             : message_icon::information);
            break;
        }
    }
}

bool document_finder::go_to(match_place place) {
    const clscodewindow* document = listed_document(documents_, prompts_, place.document);
    if (!document) return false;
    if (document != documents_.shown_document()) documents_.ebtab_TabClick(document->tab_index);
    hooks_.bring_editor_forward();
    documents_.text_editor().set_selection({place.position, 0});
    return true;
}

}  // namespace dravik

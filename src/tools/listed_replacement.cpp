#include "tools/listed_replacement.h"

#include "tools/document_replacement.h"

namespace dravik {

namespace {

std::string_view text_of(open_documents& documents, clscodewindow& document) {
    return &document == documents.shown_document() ? documents.text_editor().text()
                                                   : std::string_view(document.rtfText.text);
}

// Whether a match may be replaced: it still stands where it was listed, or the user agrees to
// replace what stands there now.
bool may_replace(std::string_view text, const listed_match& match, prompts& prompts) {
    if (match.position <= text.size() && text.substr(match.position, match.matched.size()) == match.matched)
        return true;
    return prompts.message_box(changed_line_question, message_buttons::yes_no_default_no, message_icon::none) ==
           message_answer::yes;
}

// Adds the spans of a row's matches that may be replaced to `spans`, whose spans of the row's
// document begin at `document_first`; answers whether any was.
bool take_row(std::string_view text, const result_document& listed, const result_line& row, prompts& prompts,
              std::vector<text_range>& spans, std::size_t document_first = 0) {
    bool taken = false;
    for (const listed_match& match : listed.matches_of(row)) {
        // A span that runs into the one before cannot be replaced as well: only a changed text
        // the user agreed to replace puts one there.
        if (spans.size() > document_first && match.position < spans.back().end()) continue;
        if (!may_replace(text, match, prompts)) continue;
        spans.push_back({match.position, match.matched.size()});
        taken = true;
    }
    return taken;
}

// The listed matches of a document move with the replaced spans before them; both lists are in
// text order, so one walk over each moves them all.
void follow_replacement(result_document& listed, std::span<const text_range> spans, std::size_t length) {
    replacement_shifts moved(spans, length);
    for (listed_match& match : listed.matches) match.position = moved.after(match.position);
}

}  // namespace

clscodewindow* listed_document(open_documents& documents, prompts& prompts, std::int32_t number) {
    clscodewindow* document = documents.document_numbered(number);
    if (!document) prompts.show(closed_document_message, message_icon::warning);
    return document;
}

line_replacement replace_listed_line(open_documents& documents, prompts& prompts, search_results& results,
                                     std::size_t document_index, std::size_t line_index,
                                     std::string_view replacement) {
    // The row's text is read across the question about a changed match: nothing else changes it
    // until the row is replaced.
    const text_readers::hold reading(documents.text_editor().readers());
    result_document& listed = results.documents.at(document_index);
    clscodewindow* document = listed_document(documents, prompts, listed.document);
    if (!document) return line_replacement::document_closed;
    std::vector<text_range> spans;
    if (!take_row(text_of(documents, *document), listed, listed.lines.at(line_index), prompts, spans))
        return line_replacement::declined;
    replace_in_document(documents, *document, spans, replacement);
    follow_replacement(listed, spans, replacement.size());
    return line_replacement::replaced;
}

std::vector<listed_rows> replace_all_listed(open_documents& documents, prompts& prompts, search_results& results,
                                            std::string_view replacement, const replacement_progress& progress) {
    std::vector<text_range> planned;
    return replace_all_listed(documents, prompts, results, replacement, progress, planned);
}

std::vector<listed_rows> replace_all_listed(open_documents& documents, prompts& prompts, search_results& results,
                                            std::string_view replacement, const replacement_progress& progress,
                                            std::vector<text_range>& planned) {
    // The rows are read across questions and a progress bar, each of which lets the window's
    // thread run; the spans planned from them hold only while nothing else changes the texts.
    const text_readers::hold reading(documents.text_editor().readers());
    std::vector<listed_rows> gone;
    planned.clear();
    if (results.partial()) {
        prompts.show(partial_list_message(results.stop), message_icon::warning);
        return gone;
    }
    // Every row is read first and the documents change only after the last: a cancel on the way
    // leaves them all as they were. The spans of every document stand in `planned`, one after another.
    struct planned_document {
        std::size_t index;
        clscodewindow* document;
        std::size_t first_span, span_count;
        bool every_row_goes;  // then no row is left to follow the text
    };
    std::vector<planned_document> plans;
    std::size_t rows_read = 0;
    for (std::size_t index = 0; index < results.documents.size(); ++index) {
        result_document& listed = results.documents[index];
        if (listed.lines.empty()) continue;
        clscodewindow* document = listed_document(documents, prompts, listed.document);
        if (!document) {
            gone.push_back({index, 0, listed.lines.size()});
            rows_read += listed.lines.size();
            continue;
        }
        const std::string_view text = text_of(documents, *document);
        const std::size_t first_span = planned.size();
        planned.reserve(first_span + listed.matches.size());
        std::size_t rows_taken = 0;
        for (std::size_t line = 0; line < listed.lines.size(); ++line) {
            if (take_row(text, listed, listed.lines[line], prompts, planned, first_span)) {
                add_listed_row(gone, {index, line});
                ++rows_taken;
            }
            if (++rows_read % replacement_progress_rows == 0 && progress && !progress(rows_read, results.line_count))
                return {};
        }
        plans.push_back({index, document, first_span, planned.size() - first_span, rows_taken == listed.lines.size()});
    }
    // The last word before the change: the caller may show how far it got, and cancel still can.
    if (progress && !progress(rows_read, results.line_count)) return {};
    for (const planned_document& plan : plans) {
        const std::span<const text_range> spans(planned.data() + plan.first_span, plan.span_count);
        replace_in_document(documents, *plan.document, spans, replacement);
        if (!plan.every_row_goes) follow_replacement(results.documents[plan.index], spans, replacement.size());
    }
    return gone;
}

}  // namespace dravik

#include "tools/listed_replacement.h"

#include <algorithm>

#include "tools/document_replacement.h"

namespace dravik {

namespace {

std::string_view text_of(open_documents& documents, clscodewindow& document) {
    return &document == documents.shown_document() ? documents.text_editor().text()
                                                   : std::string_view(document.rtfText.text);
}

// Whether the line's match may be replaced: it still stands where it was listed, or the user
// agrees to replace what stands there now.
bool may_replace(std::string_view text, const result_line& line, prompts& prompts) {
    if (line.position <= text.size() && text.substr(line.position, line.matched.size()) == line.matched) return true;
    return prompts.message_box(changed_line_question, message_buttons::yes_no, message_icon::none) ==
           message_answer::yes;
}

// The listed lines of a document move with the replaced spans before them.
void follow_replacement(std::vector<result_line>& lines, std::span<const text_range> spans, std::size_t length) {
    const replacement_shifts moved(spans, length);
    for (result_line& line : lines) line.position = moved.after(line.position);
}

text_range span_of(const result_line& line) { return {line.position, line.matched.size()}; }

}  // namespace

clscodewindow* listed_document(open_documents& documents, prompts& prompts, std::int32_t number) {
    clscodewindow* document = documents.document_numbered(number);
    if (!document) prompts.show(closed_document_message, message_icon::warning);
    return document;
}

line_replacement replace_listed_line(open_documents& documents, prompts& prompts, search_results& results,
                                     std::size_t document_index, std::size_t line_index,
                                     std::string_view replacement) {
    result_document& listed = results.documents.at(document_index);
    clscodewindow* document = listed_document(documents, prompts, listed.document);
    if (!document) return line_replacement::document_closed;
    const result_line& line = listed.lines.at(line_index);
    if (!may_replace(text_of(documents, *document), line, prompts)) return line_replacement::declined;
    const text_range span[] = {span_of(line)};
    replace_in_document(documents, *document, span, replacement);
    follow_replacement(listed.lines, span, replacement.size());
    return line_replacement::replaced;
}

std::vector<std::size_t> replace_all_listed(open_documents& documents, prompts& prompts, search_results& results,
                                            std::string_view replacement) {
    std::vector<std::size_t> closed;
    for (std::size_t index = 0; index < results.documents.size(); ++index) {
        result_document& listed = results.documents[index];
        if (listed.lines.empty()) continue;
        clscodewindow* document = listed_document(documents, prompts, listed.document);
        if (!document) {
            closed.push_back(index);
            continue;
        }
        const std::string_view text = text_of(documents, *document);
        std::vector<text_range> spans;
        for (const result_line& line : listed.lines) {
            // A span that runs into the one before cannot be replaced as well: only a changed text
            // the user agreed to replace puts one there.
            if (!spans.empty() && line.position < spans.back().end()) continue;
            if (may_replace(text, line, prompts)) spans.push_back(span_of(line));
        }
        replace_in_document(documents, *document, spans, replacement);
        follow_replacement(listed.lines, spans, replacement.size());
    }
    return closed;
}

}  // namespace dravik

// Replacing the matches a search listed, one row or all of them, in the documents they came
// from: a match whose text has changed since the search is replaced only when the user agrees,
// and the later rows of a document follow the change of its length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/open_documents.h"
#include "platform/editor.h"
#include "platform/prompts.h"
#include "tools/search_results.h"

namespace dravik {

inline constexpr const char* no_line_selected_message = "Please select a line from the search results !";
inline constexpr const char* changed_line_question =
    "Line propably has changed  ! Are you sure you want to continue and replace ?";
inline constexpr const char* closed_document_message =
    "The document of this line has been closed; the line is taken off the list.";

// The open document a listed document names, or null, after telling the user, once it has closed.
clscodewindow* listed_document(open_documents& documents, prompts& prompts, std::int32_t number);

enum class line_replacement {
    replaced,          // one or more of the row's matches are replaced: the row shows a stale line
    declined,          // the text had changed and the user said No to every match: nothing changed
    document_closed,   // the user was told; the row should go
};

// Both replacements hold the open texts from the first row read to the last change made: a change
// from anything but a key (another program's, say) waits until they have ended.

// Replace of one listed row: every match on its line becomes `replacement`, as one step.
line_replacement replace_listed_line(open_documents& documents, prompts& prompts, search_results& results,
                                     std::size_t document_index, std::size_t line_index,
                                     std::string_view replacement);

// Replace All: a listing whose search stopped early is refused with a message naming the line,
// and nothing is replaced. Otherwise every listed row in order, one undo step per document; No at a changed match
// skips that match. Answers, in list order, the runs of rows that should go: those whose line was
// replaced in, and every row of a document that has closed. The rest stay, moved with the text;
// where every row of a document goes, its matches are left where they were.
// `progress` hears every so many rows how many of all the rows were read, and once more when all
// are, before the documents change; answering false cancels,
// leaving every document as it was, and the answer is then empty.
using replacement_progress = std::function<bool(std::size_t rows_read, std::size_t rows)>;
inline constexpr std::size_t replacement_progress_rows = 4096;
std::vector<listed_rows> replace_all_listed(open_documents& documents, prompts& prompts, search_results& results,
                                           std::string_view replacement, const replacement_progress& progress = {});
// The same, planning the spans to replace in `planned`, emptied first: a caller that keeps it
// from one Replace All to the next lays a million spans in memory already in use instead of
// fresh pages each time.
std::vector<listed_rows> replace_all_listed(open_documents& documents, prompts& prompts, search_results& results,
                                           std::string_view replacement, const replacement_progress& progress,
                                           std::vector<text_range>& planned);

}  // namespace dravik

// The searches of the Find and Replace window over plain texts: Find Next from the caret as its
// options say, the runs a Replace All replaces, and the walk over the open documents.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/editor.h"
#include "platform/regexp.h"

namespace dravik {

struct find_replace_options {
    bool match_case = false;
    bool whole_words = false;
    bool selection_only = false;
    bool search_backwards = false;
};

// Where the window searches: its "Search In" choice.
enum class find_replace_scope { this_document, open_documents, site_documents };

// What Find Next does with a scope and a set of options.
enum class find_next_route {
    nothing,                   // no search, no message, no list entry
    shown_document,            // the document in the editor, from the caret
    open_documents_forward,    // the walk over the open documents, onwards
    open_documents_backward,   // the walk over the open documents, from the last to the first
};
find_next_route route_for(find_replace_scope scope, const find_replace_options& options);

// One find text compiled once for many searches, through the find dialog's pattern; letter case
// counts only with `match_case`. An empty find text finds nothing.
class occurrence_finder {
public:
    occurrence_finder(std::string_view find, bool match_case);

    // The first occurrence that begins at or after byte `from`.
    std::optional<text_range> first_from(std::string_view text, std::size_t from) const;
    // The last occurrence that lies wholly within the first `end` bytes.
    std::optional<text_range> last_within(std::string_view text, std::size_t end) const;
    // Whether `text` as a whole is one occurrence.
    bool is_whole_occurrence(std::string_view text) const;

private:
    regexp expression_;
    bool empty_;
};

// The step Find Next takes when the selection of `text` is the find text (letter case aside): the
// caret two characters on, nothing selected; any other selection stays as it is.
text_range step_over_selected_find_text(std::string_view text, std::string_view find, text_range selection);

// Find Next in the shown document, `selection` as the step above left it. The caret counts as
// offset 1 when it stands at 0: forward, the search takes occurrences from the byte before the
// caret on; backward, those wholly before the caret. With Selection Only a match counts only
// when it begins before the end of the selection.
std::optional<text_range> find_from_caret(std::string_view text, const occurrence_finder& finder, bool backwards,
                                          text_range selection, bool selection_only);

// The runs Replace All replaces in one text, in text order: Find Next from offset 1, then again
// after each replacement. A search never reaches into a replacement, so the text one put in is
// never found again and every run of the text as it stood is replaced at most once. With Whole
// Words, none.
std::vector<text_range> replace_all_runs(std::string_view text, std::string_view find,
                                         const find_replace_options& options);

// Where a walk over the open documents stands. Documents are counted from 0 in tab order.
struct document_walk {
    int feind = 0;            // the document it began in
    int ceind = 0;            // the document it searches now
    std::size_t cebsel = 0;   // forward: the first byte a match may begin at; backward: the end of
                              // the bytes a match must lie within
    int documents_passed = 0;
    bool backwards = false;   // from the last to the first

    // A walk that begins at caret offset `febsel` of document `feind`, whose text is `text`, by
    // the rule of Find Next.
    static document_walk starting_at(int feind, std::string_view text, std::size_t febsel, bool backwards);
};

struct walk_match {
    int document = 0;
    text_range range;
};

// Searches on from where the walk stands, one document after the other, from the last to the
// first going onwards (from the first to the last going backwards), and answers the next match,
// the walk then standing just past it. Back in the document it began in, the walk is over: no
// match, ever again. `texts` are the open documents' texts in tab order.
std::optional<walk_match> walk_open_documents(std::span<const std::string_view> texts, document_walk& walk,
                                              const occurrence_finder& finder);

}  // namespace dravik

// What a search lists: per document the lines that hold matches, in text order, each with its
// matches, as the Search Results window shows them and its replacing works through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// A listing stops at this many matches and says so: a pattern such as "." matches at every
// character.
inline constexpr std::size_t listed_match_limit = 1'000'000;

// Where a search ended before it had read every document, and why. A listing with a stop does
// not hold every match, so replacing "all" of it would leave the rest as they were.
struct search_stop {
    enum class kind {
        none,
        too_many,     // a match past the listing's limit was found
        too_complex,  // the expression engine gave up on the text
    };
    kind why = kind::none;
    std::int32_t document = 0;     // the document it stood in
    std::string filename;
    std::size_t line_number = 0;   // the line it stood at, counted from 1
    std::string reason;            // with too_complex: the engine's words
    bool stopped() const { return why != kind::none; }
    bool operator==(const search_stop&) const = default;
};

// What the user reads about a stop: which line the search reached and what that means.
std::string search_stop_message(const search_stop& stop);
// What Replace All answers a listing with a stop: it replaces nothing.
std::string partial_list_message(const search_stop& stop);

struct listed_match {
    std::size_t position = 0;  // where the match stands in its document now
    std::string matched;       // the text found there
    bool operator==(const listed_match&) const = default;
};

// One row of a listing: a line that holds matches, with every match that begins on it. The
// user reads a line once however often the query occurs in it, and replacing the row replaces
// them all, so no row is left showing a line the document no longer holds. Its matches stand in
// its document's list, `count` of them from `first` on; its line's text, line feeds left out,
// stands in its document's text of lines, `text_length` bytes from `text_start` on.
struct result_line {
    std::size_t first = 0;
    std::size_t count = 0;  // never 0
    std::size_t text_start = 0;
    std::size_t text_length = 0;
    std::size_t line_number = 1;  // counted from 1
    bool operator==(const result_line&) const = default;
};

struct result_document {
    std::int32_t document = 0;  // the number the document got when it opened
    std::string filename;
    std::vector<result_line> lines;
    // The matches of all its rows in text order, kept in one list so that a listing of many
    // rows costs no allocation per row and replacing moves them in one pass.
    std::vector<listed_match> matches;
    // The texts of all its rows, one after another: a listing's text is a copy the document's
    // later edits or closing cannot touch, and a million rows are freed in one go.
    std::string line_texts;
    std::string_view text_of(const result_line& line) const {
        return std::string_view(line_texts).substr(line.text_start, line.text_length);
    }
    std::span<const listed_match> matches_of(const result_line& line) const {
        return std::span(matches).subspan(line.first, line.count);
    }
    const listed_match& first_match(const result_line& line) const { return matches[line.first]; }
    bool operator==(const result_document&) const = default;
};

// A row of a listing: the index of its document in the listing and its own index there.
struct listing_row {
    std::size_t document = 0;
    std::size_t line = 0;
    bool operator==(const listing_row&) const = default;
};

// Neighbouring rows of one document: `count` of them from `first` on. A Replace All of a long
// listing answers its rows as a few of these, not as a list as long as the listing.
struct listed_rows {
    std::size_t document = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const listed_rows&) const = default;
};

// Adds `row` to `runs`, which it follows in list order: to the last run when it is that run's next row.
// Inline: a Replace All adds every row of its listing, a million on a large page.
inline void add_listed_row(std::vector<listed_rows>& runs, listing_row row) {
    if (!runs.empty() && runs.back().document == row.document && runs.back().first + runs.back().count == row.line)
        ++runs.back().count;
    else
        runs.push_back({row.document, row.line, 1});
}

struct search_results {
    std::vector<result_document> documents;  // in the order of the open documents
    std::size_t line_count = 0;              // rows, over every document
    std::size_t match_count = 0;
    search_stop stop;                        // set when the search ended early

    // Adds a match of the document numbered `document`, which is the last one listed or a new
    // one. Matches come in text order: one on the line of the match before joins its row.
    // `line` is the text of the match's line as the document holds it; its line feeds are left out.
    void add(std::int32_t document, std::string_view filename, listed_match match, std::string_view line,
             std::size_t line_number);
    bool full() const { return match_count >= listed_match_limit; }
    bool partial() const { return stop.stopped(); }
    // Drops `count` rows of one document from `first` on; the document stays listed.
    void remove_lines(std::size_t document_index, std::size_t first, std::size_t count);
    // Drops runs of rows given in list order, however scattered, in one walk over the documents
    // they stand in; the documents stay listed.
    void remove_rows(std::span<const listed_rows> runs);
};

// The lines of one text's matches, taken in text order. The line of a position runs from after
// the last CR before it to the first CR at or after it, and is found by looking back and forward
// from the position, so its cost is the line's, not the text's. A match on the line of the one
// before is answered that line again, so a long line is looked for once.
class match_lines {
public:
    explicit match_lines(std::string_view text) : text_(text) {}
    std::string_view line_at(std::size_t position);
    // The number of the line `line_at` answered last, counted from 1. The lines are counted on
    // as the positions go forward, so a whole listing reads the text once.
    std::size_t line_number() const { return number_; }

private:
    std::string_view text_;
    std::size_t start_ = 0, end_ = 0;  // the last line's bytes, before its CR
    bool answered_ = false;            // whether a line was asked for yet
    std::size_t counted_to_ = 0;  // the line breaks before here are counted
    std::size_t number_ = 1;
};

// The names the result tree gives its nodes: "par_" and the document's number; "chl_", the
// number, "_" and the position of the row's first match; and a row's tag, that position, "|"
// and its matched text.
std::string document_node_key(std::int32_t document);
std::string line_node_key(const result_document& document, const result_line& line);
std::string line_node_tag(const result_document& document, const result_line& line);

}  // namespace dravik

// What a search lists: per document the matches in text order, each with the line that holds it,
// as the Search Results window shows them and its replacing works through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// A listing stops at this many lines and says so: an empty query matches at every position.
inline constexpr std::size_t result_line_limit = 1'000'000;

struct result_line {
    std::size_t position = 0;  // where the match stands in its document now
    std::string matched;       // the text found there
    // The line that holds it, line feeds left out; matches on one line share it.
    std::shared_ptr<const std::string> line;
    std::size_t line_number = 0;  // counted from 1 when listed; 0 when unknown
    const std::string& text() const { return *line; }
    bool operator==(const result_line& other) const {
        return position == other.position && matched == other.matched && text() == other.text();
    }
};

struct result_document {
    std::int32_t document = 0;  // the number the document got when it opened
    std::string filename;
    std::vector<result_line> lines;
    bool operator==(const result_document&) const = default;
};

struct search_results {
    std::vector<result_document> documents;  // in the order of the open documents
    std::size_t line_count = 0;
    bool cut_short = false;                  // the limit was reached before the search ended

    // Adds a line to the document numbered `document`, which is the last one listed or a new one.
    void add(std::int32_t document, std::string_view filename, result_line line);
    bool full() const { return line_count >= result_line_limit; }
    // Drops one line; its document stays listed.
    void remove_line(std::size_t document_index, std::size_t line_index);
};

// The lines of one text's matches, taken in text order. The line of a position runs from after
// the last CR before it to the first CR at or after it, line feeds removed, and is found by
// looking back and forward from the position, so its cost is the line's, not the text's. A match
// on the line of the one before shares its line, so a long line is read and kept once.
class match_lines {
public:
    explicit match_lines(std::string_view text) : text_(text) {}
    std::shared_ptr<const std::string> line_at(std::size_t position);
    // The number of the line `line_at` answered last, counted from 1. The lines are counted on
    // as the positions go forward, so a whole listing reads the text once.
    std::size_t line_number() const { return number_; }

private:
    std::string_view text_;
    std::size_t start_ = 0, end_ = 0;  // the last line's bytes, before its CR
    std::shared_ptr<const std::string> line_;
    std::size_t counted_to_ = 0;  // the line breaks before here are counted
    std::size_t number_ = 1;
};

// The names the result tree gives its nodes: "par_" and the document's number; "chl_", the
// number, "_" and the position; and a line's tag, the position, "|" and the matched text.
std::string document_node_key(std::int32_t document);
std::string line_node_key(std::int32_t document, const result_line& line);
std::string line_node_tag(const result_line& line);

}  // namespace dravik

// The searches of the find dialog over documents given as they stand: every match of each
// document listed with its line, the first match to jump to, or the matches before or after the
// caret. Plain values in and out; the documents are read where they are, never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/search_pattern.h"
#include "tools/search_results.h"

namespace dravik {

// One open document as a search reads it.
struct searched_document {
    std::int32_t number = 0;  // the number it got when it opened
    std::string_view filename;
    std::string_view text;
};

enum class find_direction { all, up, down };

// The direction a text names: exactly "All", "Up" or "Down", letter case included; any other
// text names none.
std::optional<find_direction> find_direction_named(std::string_view text);

struct find_request {
    std::string query;
    query_options options;
    bool go_to_first_match = false;  // jump to one match instead of listing them
};

// A match to jump to.
struct match_place {
    std::int32_t document = 0;
    std::size_t position = 0;
    bool operator==(const match_place&) const = default;
};

struct find_outcome {
    enum class kind {
        not_found,
        jump,
        listed,
        bad_pattern,
        too_complex,  // the engine gave up, or the search ran past its budget: `results` holds
                      // what was listed before, and where
        cancelled,    // the user cancelled: nothing is shown
    };
    kind what = kind::not_found;
    match_place place;       // with jump
    search_results results;  // with listed and too_complex; its stop says where a listing ended early
    std::string error;       // with bad_pattern: the compiler's complaint
};

// Every document in turn: the first match of the first document that has one, or every match
// of all of them. Whole words only when `whole_word`. With a watch, the search answers to its
// budget and Cancel and tells it how far it has read, over all the documents.
find_outcome find_in_documents(std::span<const searched_document> documents, const find_request& request,
                               bool whole_word, regexp_watch* watch = nullptr);

// The shown document from the caret: "Up" takes matches that begin before the caret, "Down"
// those that begin after it (one at the caret is neither). The jump goes to the first of them
// in text order; a listing lists them all.
find_outcome find_from_caret(const searched_document& shown, const find_request& request, find_direction direction,
                             std::size_t caret, regexp_watch* watch = nullptr);

}  // namespace dravik

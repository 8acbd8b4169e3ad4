// Tag recognition over the editor text mirror and over a given text.
#include "shared/tag_recognition.h"

#include <algorithm>
#include <cstring>

#include "shared/markup_scan.h"

namespace dravik {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Where a tag name ends in a text handed in by the caller ("=" and tab belong to the name).
bool ends_name_in_text(char c) {
    return c == ' ' || c == '>' || c == '\r' || c == '\n';
}

bool ends_word(char c) {
    return c == ' ' || c == '<' || c == '>' || c == '\n' || c == '\r' || c == '\t';
}

// True when `c` occurs in text[from, to).
bool occurs_between(std::string_view text, std::size_t from, std::size_t to, char c) {
    return from < to && std::memchr(text.data() + from, c, to - from) != nullptr;
}

// Index of the first byte at or after `from` that satisfies `stop`, or text.size().
template <typename predicate>
std::size_t first_from(std::string_view text, std::size_t from, predicate stop) {
    while (from < text.size() && !stop(text[from])) ++from;
    return from;
}

// The "<" of the tag open at caret offset `caret` of `text` (no ">" between it and the caret),
// or none. `caret` is at most text.size().
std::size_t open_tag_start(std::string_view text, std::size_t caret) {
    std::size_t lt = last_before(text, caret, '<');
    if (lt == none || occurs_between(text, lt + 1, caret, '>')) return none;
    return lt;
}

// No tag, and none for completion either.
int no_tag_for(completion_values& completion) {
    completion.completion_tag_number = no_tag;
    completion.completion_context_position = -1;
    return no_tag;
}

}  // namespace

open_start_tag find_open_start_tag(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                   completion_values& completion, std::ptrdiff_t offset, name_at_text_end at_end) {
    if (mirror.editor_text_length() == 0 || offset < 0 || static_cast<std::size_t>(offset) > mirror.editor_text_length())
        return {no_tag_for(completion), none};
    // The last bracket before the offset, which the editor keeps while the text before it stays:
    // no need to read back through a value of megabytes for it on every key.
    const editor_text_mirror::open_tag tag = mirror.open_tag_at(static_cast<std::size_t>(offset));
    if (tag.start == none) return {no_tag, none};
    if (tag.name_runs_to_text_end && at_end == name_at_text_end::no_tag) return {no_tag_for(completion), none};
    return {dictionary.findtag(tag.name), tag.start};
}

int find_tag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                       completion_values& completion, std::ptrdiff_t offset, name_at_text_end at_end) {
    return find_open_start_tag(mirror, dictionary, completion, offset, at_end).number;
}

int find_endtag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                          std::ptrdiff_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > mirror.editor_text_length()) return no_tag;
    const editor_text_mirror::open_tag tag = mirror.open_tag_at(static_cast<std::size_t>(offset));
    if (tag.start == none || tag.name_runs_to_text_end) return no_tag;
    std::string closing = "<";
    closing.append(tag.name);
    closing.push_back('>');
    return dictionary.findendtag(closing);
}

namespace {

template <typename names>
int tag_number_in_text(const names& lookup, std::string_view text, std::ptrdiff_t position) {
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return no_tag;
    std::size_t lt = open_tag_start(text, static_cast<std::size_t>(position));
    if (lt == none) return no_tag;
    std::size_t name_end = first_from(text, lt + 1, ends_name_in_text);
    return lookup.findtag(text.substr(lt + 1, name_end - lt - 1));
}

}  // namespace

int find_tag_number_in_text(const tag_dictionary& dictionary, std::string_view text, std::ptrdiff_t position) {
    return tag_number_in_text(dictionary, text, position);
}

int find_tag_number_in_text(const tag_name_index& index, std::string_view text, std::ptrdiff_t position) {
    return tag_number_in_text(index, text, position);
}

std::string get_word_before(const editor_text_mirror& mirror, std::ptrdiff_t offset) {
    std::string_view text = mirror.editor_text_bytes();
    if (offset < 1) return {};
    std::size_t caret = std::min(static_cast<std::size_t>(offset), text.size());
    std::size_t equals = none;
    std::size_t delimiter = caret;
    while (delimiter > 0) {
        char c = text[delimiter - 1];
        if (ends_word(c)) break;
        if (c == '=' && equals == none) equals = delimiter - 1;
        --delimiter;
    }
    // `delimiter` is now the index just after the nearest delimiter (0 when there is none).
    bool after_line_end = delimiter > 0 && (text[delimiter - 1] == '\r' || text[delimiter - 1] == '\n');
    std::size_t word_end = (delimiter > 0 && !after_line_end && equals != none) ? equals : caret;
    return std::string(text.substr(delimiter, word_end - delimiter));
}

std::ptrdiff_t find_tag_end(const editor_text_mirror& mirror, std::ptrdiff_t position) {
    std::string_view text = mirror.editor_text_bytes();
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return 0;
    std::size_t gt = text.find('>', static_cast<std::size_t>(position - 1));
    return gt == none ? 0 : static_cast<std::ptrdiff_t>(gt + 1);
}

std::ptrdiff_t find_line_or_tag_end(const editor_text_mirror& mirror, std::ptrdiff_t offset) {
    std::string_view text = mirror.editor_text_bytes();
    std::size_t from = offset < 1 ? 0 : static_cast<std::size_t>(offset - 1);
    std::size_t stop = first_from(text, from, [](char c) { return c == '\r' || c == '>'; });
    return static_cast<std::ptrdiff_t>(stop < text.size() ? stop + 1 : text.size());
}

}  // namespace dravik

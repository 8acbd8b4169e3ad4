#include "shared/tag_navigation.h"

#include <optional>

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"
#include "shared/tag_recognition.h"

namespace dravik {

namespace {

constexpr std::ptrdiff_t editor_position_of(std::size_t index) { return static_cast<std::ptrdiff_t>(index) + 1; }

bool is_known_tag_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary, std::ptrdiff_t lt_position) {
    return start_tag_number_at(mirror, dictionary, lt_position) != no_tag ||
           find_endtag_number_at(mirror, dictionary, lt_position) != no_tag;
}

// Index of the first start tag named `name` at or after index `from`, or no_index.
std::size_t next_start_tag(std::string_view text, std::string_view name, std::size_t from) {
    for (std::size_t lt = text.find('<', from); lt != no_index; lt = text.find('<', lt + 1)) {
        if (starts_tag_named(text, lt, name)) return lt;
    }
    return no_index;
}

// Index of the last start tag named `name` that begins before index `before`, or no_index.
std::size_t previous_start_tag(std::string_view text, std::string_view name, std::size_t before) {
    for (std::size_t lt = last_before(text, before, '<'); lt != no_index; lt = last_before(text, lt, '<')) {
        if (starts_tag_named(text, lt, name)) return lt;
    }
    return no_index;
}

using recogniser = int (*)(const editor_text_mirror&, const tag_dictionary&, std::ptrdiff_t);

// Where a pairing starts: the caret, and the dictionary's name and closing text of the tag that
// `tag_number_at` finds there.
struct pairing {
    std::size_t caret = 0;
    std::string_view name;
    std::string_view closing;
};

// A caret right before a "<" counts as inside that tag.
std::optional<pairing> pairing_at(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret,
                                  recogniser tag_number_at) {
    std::string_view text = ed.text();
    if (caret < 0 || static_cast<std::size_t>(caret) > text.size()) return std::nullopt;
    if (static_cast<std::size_t>(caret) < text.size() && text[static_cast<std::size_t>(caret)] == '<') ++caret;
    int number = tag_number_at(editor_text_mirror(ed), dictionary, caret);
    if (number == no_tag) return std::nullopt;
    auto slot = static_cast<std::size_t>(number);
    return pairing{static_cast<std::size_t>(caret), dictionary.tag_names[slot], dictionary.closing_tags[slot]};
}

// The first ">" at or after index `from`, as a 1-based position; 0 when there is none.
std::ptrdiff_t tag_end_from(std::string_view text, std::size_t from) {
    std::size_t gt = text.find('>', from);
    return gt == no_index ? 0 : editor_position_of(gt);
}

}  // namespace

std::ptrdiff_t find_next_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    editor_text_mirror mirror(ed);
    std::string_view text = ed.text();
    auto length = static_cast<std::ptrdiff_t>(text.size());
    if (caret < 0 || caret >= length - 1) return no_position;
    for (std::size_t lt = text.find('<', static_cast<std::size_t>(caret) + 1); lt != no_index;
         lt = text.find('<', lt + 1)) {
        if (is_known_tag_at(mirror, dictionary, editor_position_of(lt))) return editor_position_of(lt);
    }
    return no_position;
}

std::ptrdiff_t find_previous_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    editor_text_mirror mirror(ed);
    std::string_view text = ed.text();
    if (caret <= 1) return no_position;
    std::size_t end = std::min(static_cast<std::size_t>(caret) - 1, text.size());
    for (std::size_t lt = last_before(text, end, '<'); lt != no_index; lt = last_before(text, lt, '<')) {
        if (is_known_tag_at(mirror, dictionary, editor_position_of(lt))) return editor_position_of(lt);
    }
    return no_position;
}

std::ptrdiff_t find_matching_end_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    auto from = pairing_at(ed, dictionary, caret, start_tag_number_at);
    if (!from || from->closing.empty()) return no_position;
    std::string_view text = ed.text();
    // The k-th end tag after the start tag closes it when fewer than k start tags of the same
    // name come before it.
    std::size_t start = from->caret;
    std::size_t end = from->caret;
    while (true) {
        start = next_start_tag(text, from->name, start);
        end = find_closing_text(text, from->closing, end);
        if (end == no_index) return no_position;
        if (start == no_index || start > end) return editor_position_of(end);
        ++start;
        ++end;
    }
}

std::ptrdiff_t find_matching_start_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    auto from = pairing_at(ed, dictionary, caret, find_endtag_number_at);
    if (!from) return no_position;
    std::string_view text = ed.text();
    // The end tag at the caret is never counted, wherever the caret stands inside it.
    std::size_t start = last_before(text, from->caret, '<');
    std::size_t end = start;
    while (true) {
        start = previous_start_tag(text, from->name, start);
        end = rfind_closing_text(text, from->closing, end);
        if (start == no_index) return no_position;
        if (end == no_index || start > end) return editor_position_of(start);
    }
}

void select_current_element(editor& ed, const tag_dictionary& dictionary) {
    editor_text_mirror mirror(ed);
    std::string_view text = ed.text();
    std::size_t caret = std::min(ed.selection().start, text.size());
    for (std::size_t lt = last_before(text, caret, '<'); lt != no_index; lt = last_before(text, lt, '<')) {
        std::ptrdiff_t q = editor_position_of(lt);
        int number = start_tag_number_at(mirror, dictionary, q);
        if (number != no_tag && !dictionary.closing_tags[static_cast<std::size_t>(number)].empty()) {
            std::ptrdiff_t end = find_matching_end_tag(ed, dictionary, q);
            if (end == no_position) return;
            std::ptrdiff_t gt = tag_end_from(text, static_cast<std::size_t>(end));
            if (gt != 0) ed.set_selection({lt, static_cast<std::size_t>(gt) - lt});
            return;
        }
        if (find_endtag_number_at(mirror, dictionary, q) != no_tag) {
            std::ptrdiff_t start = find_matching_start_tag(ed, dictionary, q);
            if (start == no_position) return;
            std::ptrdiff_t gt = tag_end_from(text, static_cast<std::size_t>(q));
            if (gt != 0) ed.set_selection({static_cast<std::size_t>(start - 1), static_cast<std::size_t>(gt - start + 1)});
            return;
        }
    }
}

std::ptrdiff_t find_tag_end_outside_quotes(const editor& ed, std::ptrdiff_t position) {
    // Brackets inside quoted values count as markup (is_position_in_quotes is never true).
    if (position < 1) return no_position;
    return tag_end_from(ed.text(), static_cast<std::size_t>(position));
}

}  // namespace dravik

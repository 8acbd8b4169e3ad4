#include "shared/tag_moving.h"

#include <string>

#include "shared/markup_scan.h"
#include "shared/tag_recognition.h"

namespace dravik {

namespace {

// The "<" of the known start or end tag that caret offset `caret` stands in, or no_index.
std::size_t tag_start_at_caret(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    editor_text_mirror mirror(ed);
    std::string_view text = ed.text();
    if (caret < 0 || static_cast<std::size_t>(caret) > text.size()) return no_index;
    if (start_tag_number_at(mirror, dictionary, caret) == no_tag &&
        find_endtag_number_at(mirror, dictionary, caret) == no_tag) {
        return no_index;
    }
    std::size_t lt = last_before(text, static_cast<std::size_t>(caret), '<');
    std::size_t gt = last_before(text, static_cast<std::size_t>(caret), '>');
    return lt != no_index && (gt == no_index || gt < lt) ? lt : no_index;
}

// Replaces text[first, last) by `moved` and puts the caret at `caret`; the bytes outside the
// range stay as they are.
void rewrite(editor& ed, std::size_t first, std::size_t last, const std::string& moved, std::size_t caret) {
    ed.set_selection({first, last - first});
    ed.replace_selection(moved);
    ed.set_selection({caret, 0});
}

}  // namespace

void move_tag_right(editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    std::size_t start = tag_start_at_caret(ed, dictionary, caret);
    if (start == no_index) return;
    std::string_view text = ed.text();
    std::size_t end = text.find('>', start);
    std::size_t next = text.find('<', start + 1);
    if (end == no_index || next == no_index || next < end) return;
    std::size_t next_end = text.find('>', next);
    if (next_end == no_index) return;
    std::string moved(text.substr(end + 1, next_end - end));
    moved.append(text.substr(start, end + 1 - start));
    rewrite(ed, start, next_end + 1, moved, static_cast<std::size_t>(caret) + (next_end - end));
}

void move_tag_left(editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret) {
    std::size_t start = tag_start_at_caret(ed, dictionary, caret);
    if (start == no_index) return;
    std::string_view text = ed.text();
    std::size_t end = text.find('>', start);
    std::size_t previous = last_before(text, start, '<');
    if (end == no_index || previous == no_index) return;
    std::string moved(text.substr(start, end + 1 - start));
    moved.append(text.substr(previous, start - previous));
    // The caret keeps its place inside the moved tag, measured from the editor's own caret.
    std::size_t inside = ed.selection().start > start ? ed.selection().start - start : 0;
    rewrite(ed, previous, end + 1, moved, previous + inside);
}

}  // namespace dravik

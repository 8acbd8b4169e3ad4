#include "tools/document_replacement.h"

#include <algorithm>
#include <optional>

#include "editor/undo_commands.h"
#include "editor/undo_stacks.h"
#include "shared/kept_bytes.h"

namespace dravik {

rich_text replaced_run(std::string_view text, std::span<const style_number> styles, std::size_t start,
                       std::span<const text_range> spans, std::string_view replacement) {
    rich_text run;
    std::size_t replaced = 0;
    for (const text_range& span : spans) replaced += span.length;
    const std::size_t size = text.size() - replaced + spans.size() * replacement.size();
    const bool styled = !styles.empty();
    // Written through a pointer: a Replace All makes a million spans of a byte or two, where
    // appending, with its checks of room and its closing zero each time, costs more than the bytes.
    run.text.resize(size);
    char* out = run.text.data();
    if (styled) run.styles.reserve(size);
    std::size_t kept = 0;  // offset in the run of the first byte not yet copied
    for (const text_range& span : spans) {
        const std::size_t at = span.start - start;
        out = std::copy_n(text.data() + kept, at - kept, out);
        out = std::copy_n(replacement.data(), replacement.size(), out);
        if (styled) {
            run.styles.insert(run.styles.end(), styles.begin() + static_cast<std::ptrdiff_t>(kept),
                              styles.begin() + static_cast<std::ptrdiff_t>(at));
            const std::size_t source = span.length > 0 || at == 0 ? at : at - 1;
            const style_number style = source < styles.size() ? styles[source] : text_styles::plain;
            run.styles.insert(run.styles.end(), replacement.size(), style);
        }
        kept = at + span.length;
    }
    std::copy_n(text.data() + kept, text.size() - kept, out);
    if (styled) run.styles.insert(run.styles.end(), styles.begin() + static_cast<std::ptrdiff_t>(kept), styles.end());
    return run;
}

std::size_t replacement_shifts::after(std::size_t position) {
    for (; passed_ < spans_.size() && spans_[passed_].start < position; ++passed_)
        shift_ += static_cast<std::ptrdiff_t>(length_) - static_cast<std::ptrdiff_t>(spans_[passed_].length);
    // Inside a span: its end moves as far as the text after it does.
    if (passed_ > 0 && position < spans_[passed_ - 1].end()) position = spans_[passed_ - 1].end();
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(position) + shift_);
}

namespace {

// The spans cut to a text of `size` bytes. Spans come in text order, so only the last can reach
// past the end, and most lists need no copy: `cut` is filled only when one does.
std::span<const text_range> cut_to(std::span<const text_range> spans, std::size_t size,
                                   std::vector<text_range>& cut) {
    if (spans.back().end() <= size) return spans;
    cut.reserve(spans.size());
    for (text_range span : spans) {
        span.start = std::min(span.start, size);
        span.length = std::min(span.length, size - span.start);
        cut.push_back(span);
    }
    return cut;
}

// The shown document: the run is replaced in the editor, whose caret and top line stay put.
void replace_shown(editor& shown, text_range run, std::span<const text_range> spans, std::string_view replacement,
                   rich_text& replaced, std::string& removed) {
    // A run not yet coloured all through (a large page replaced in soon after it opened) is not
    // coloured first: its new text waits for its colours as well, so that only what comes into
    // view is coloured, not a page no one looks at.
    const bool deferred = shown.has_deferred_styles_in(run);
    // A run in one style (a page not coloured, or one long text) stays in it: the new text is
    // filled with that style, with no list of styles as long as the run to read, build and set.
    const std::optional<style_number> one_style = deferred ? text_styles::plain : shown.one_style_in(run);
    const std::vector<style_number> styles = one_style ? std::vector<style_number>() : shown.styles_in(run);
    removed.assign(shown.text().substr(run.start, run.length));
    replaced = replaced_run(removed, styles, run.start, spans, replacement);
    const text_range selection = shown.selection();
    const std::size_t top = shown.first_visible_line();
    shown.set_selection(run);
    if (one_style)
        shown.replace_selection(replaced.text, *one_style);
    else
        shown.replace_selection(replaced);
    if (deferred) shown.defer_styles({run.start, replaced.text.size()});
    replacement_shifts moved(spans, replacement.size());
    const std::size_t from = moved.after(selection.start);
    const std::size_t to = moved.after(selection.end());
    shown.set_selection({from, to - from});
    shown.set_first_visible_line(top);
}

// A document kept in its record: its text and styles change together.
void replace_kept(rich_text& kept, text_range run, std::span<const text_range> spans, std::string_view replacement,
                  rich_text& replaced, std::string& removed) {
    kept.styles.resize(kept.text.size(), text_styles::plain);
    removed.assign(kept.text, run.start, run.length);
    const auto first = kept.styles.begin() + static_cast<std::ptrdiff_t>(run.start);
    replaced = replaced_run(removed, {first, run.length}, run.start, spans, replacement);
    kept.text.replace(run.start, run.length, replaced.text);
    kept.styles.erase(first, first + static_cast<std::ptrdiff_t>(run.length));
    kept.styles.insert(kept.styles.begin() + static_cast<std::ptrdiff_t>(run.start), replaced.styles.begin(),
                       replaced.styles.end());
}

}  // namespace

void replace_in_document(open_documents& documents, clscodewindow& document, std::span<const text_range> spans,
                         std::string_view replacement) {
    if (spans.empty()) return;
    // The replacement is typed: no kept byte of another page in it is written raw here, in a
    // document shown or not.
    const std::optional<std::string> admitted = kept_bytes_of_elsewhere_as_characters({}, replacement);
    if (admitted) replacement = *admitted;
    const bool is_shown = &document == documents.shown_document();
    editor& shown = documents.text_editor();
    std::vector<text_range> cut_copy;
    const std::span<const text_range> cut =
        cut_to(spans, is_shown ? shown.length() : document.rtfText.text.size(), cut_copy);
    const text_range run{cut.front().start, cut.back().end() - cut.front().start};
    rich_text replaced;
    std::string removed;
    if (is_shown)
        replace_shown(shown, run, cut, replacement, replaced, removed);
    else
        replace_kept(document.rtfText, run, cut, replacement, replaced, removed);
    document.modified_without_save = true;
    // A shown page's change is counted by the editor's own notice of it.
    if (!is_shown) ++document.text_changes;
    // The texts of a Replace All run to megabytes: they move into the record, never copied.
    clsundo step{std::move(replaced.text), std::move(removed), static_cast<std::int32_t>(run.start),
                 replace_step_caption};
    if (is_shown)
        push_undo_record(documents, std::move(step));
    else
        push_undo_record(document, std::move(step));
}

}  // namespace dravik

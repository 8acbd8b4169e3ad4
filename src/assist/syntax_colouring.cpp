#include "assist/syntax_colouring.h"

#include "shared/tag_recognition.h"

#include <algorithm>

#include "assist/markup_styling.h"
#include "assist/syntax_looks.h"
#include "platform/twips.h"
#include "shared/editor_text_mirror.h"
#include "shared/scoped_switch.h"

namespace dravik {

namespace {

// Styles reach the editor in pieces of this size, so a whole page is coloured without a second
// page-sized buffer beside the editor's own styles.
constexpr std::size_t colouring_piece = 256 * 1024;

// The most of one long line that "the visible lines" colours, on each side of the caret: a
// screenful many times over, and no more however long the line. A minified page is one line.
constexpr std::size_t visible_line_bytes = 256 * 1024;

// How far before text coloured as it comes into view a tag that goes on into it is looked for.
constexpr std::size_t tag_look_back = 4096;

}  // namespace

syntax_colouring::syntax_colouring(editor& editbox, const tag_dictionary& dictionary,
                                   const syntax_style_tables& styles, bool& suppress_editor_events)
    : editbox_(editbox), dictionary_(dictionary), styles_(styles), suppress_editor_events_(suppress_editor_events) {
    editbox_.set_styler([this](text_range wanted) { colour_deferred(wanted); });
}

syntax_colouring::~syntax_colouring() { editbox_.set_styler(nullptr); }

void syntax_colouring::set_color_syntax_range(std::ptrdiff_t first, std::ptrdiff_t last) {
    if (last < first) return;
    const auto offset = [](std::ptrdiff_t value) { return static_cast<std::size_t>(std::max<std::ptrdiff_t>(value, 0)); };
    editbox_.take_deferred({offset(first), offset(last) - offset(first)});
    colour_range(offset(first), offset(last));
    if (editbox_.selection().length == 0) editbox_.set_selection_style(text_styles::plain);
}

void syntax_colouring::colour_range(std::size_t first, std::size_t last) {
    const scoped_switch suppressed(suppress_editor_events_);
    apply_syntax_looks(editbox_, styles_);
    const editor_text_mirror mirror(editbox_);
    const std::vector<style_run> outside =
        deliver_markup_styling(mirror, dictionary_, first, last, colouring_piece,
                               [this](std::size_t position, std::span<const style_number> styles) {
                                   editbox_.set_styles_from(position, styles);
                               });
    for (const style_run& run : outside) editbox_.set_style(run.range, run.style);
}

text_range syntax_colouring::visible_reach(std::size_t top, std::size_t bottom_line) const {
    // The control's height in twips over a line's height in pixels: about fifteen screens.
    const int twips = static_cast<int>(pixels_to_twips(static_cast<float>(std::max(editbox_.view_height(), 0))));
    const auto count = static_cast<std::size_t>(twips / std::max(editbox_.line_height(), 1));
    const std::size_t bottom = std::min(std::max(top, bottom_line) + count, editbox_.line_count() - 1);
    const std::size_t first = editbox_.line_start(top);
    return {first, editbox_.line_end(bottom) - first};
}

void syntax_colouring::colour_as_shown() {
    editbox_.defer_styles({0, editbox_.length()});
    colorize_visible();
}

void syntax_colouring::colour_deferred(text_range wanted) {
    const text_range reach =
        visible_reach(editbox_.line_from_position(wanted.start), editbox_.line_from_position(wanted.end()));
    for (const text_range& piece : editbox_.take_deferred(reach)) {
        // A tag that begins before the piece and goes on into it is coloured from its "<", so
        // its attribute values on the piece's lines are too.
        std::size_t first = piece.start;
        const std::size_t look_back = std::min(first, tag_look_back);
        const std::string_view before = editbox_.bytes_in({first - look_back, look_back});
        const std::size_t open = before.find_last_of("<>");
        if (open != std::string_view::npos && before[open] == '<') first -= look_back - open;
        colour_range(first, piece.end());
    }
}

void syntax_colouring::colorize_visible() {
    const text_range reach = visible_reach(editbox_.first_visible_line(), editbox_.first_visible_line());
    std::size_t first = reach.start;
    std::size_t last = reach.end();
    // Long lines are coloured around the caret when it is in sight, else from the top.
    const std::size_t caret = editbox_.selection().start;
    const std::size_t anchor = caret >= first && caret <= last ? caret : first;
    first = std::max(first, anchor > visible_line_bytes ? anchor - visible_line_bytes : 0);
    last = std::min(last, anchor + visible_line_bytes);
    set_color_syntax_range(static_cast<std::ptrdiff_t>(first), static_cast<std::ptrdiff_t>(last));
}

int syntax_colouring::colorize_tag_at_caret(std::ptrdiff_t caret, int caret_tag_index) {
    if (caret <= 0 || static_cast<std::size_t>(caret) > editbox_.length()) return -1;
    // Read as the key handling reads `caret_tag_index`, so a tag typed at the end of the text
    // is coloured as soon as its name is known.
    completion_values untouched;
    const open_start_tag tag = find_open_start_tag(editor_text_mirror(editbox_), dictionary_, untouched, caret);
    const int number = tag.number;
    if (number == no_tag) return -1;
    if (caret_tag_index != no_tag) return number;
    const std::size_t lt = tag.start;
    apply_syntax_looks(editbox_, styles_);
    // Of a tag longer than a view (a picture's data written into its source) only the part a view
    // can show around the caret is refilled: the rest keeps its colour, and a key costs the same
    // in a value of a hundred megabytes as in a short one.
    const std::size_t from = std::max(lt, static_cast<std::size_t>(caret) - std::min<std::size_t>(caret, visible_line_bytes));
    editbox_.set_style({from, static_cast<std::size_t>(caret) - from}, text_styles::tag(number));
    return number;
}

}  // namespace dravik

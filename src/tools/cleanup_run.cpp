/*
 * Runs the chosen clean-up steps on a copy of the page, then puts the outcome into the shown
 * editor as one change. The steps go in a fixed order, each working on the text the one before it
 * left. Flags and a caret gathered on the way tell the writing half how to treat colours,
 * selection and scrolling.
 */
#include "tools/cleanup_run.h"

#include "shared/scoped_switch.h"
#include "shared/text_difference.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_quoting.h"

namespace dravik {

// The caller's text is only read. A cancellation thrown inside a step drops the half-finished copy
// and answers nullopt.
std::optional<cleanup_result> run_cleanup(std::string_view text, const cleanup_choices& choices, const tag_list& tags,
                                          const cleanup_tag_table& table, cleanup_watch* watch) {
    cleanup_result result{std::string(text)};
    try {
        if (choices.remove_empty_containers) {
            remove_empty_container_tags(result.text, watch);
            result.rewritten = true;
        }
        if (choices.remove_comments) {
            remove_comments(result.text, watch);
            // Set even when no comment was found, so the write-back resets colours, caret and
            // scrolling regardless.
            result.rewritten = true;
            result.visible_lines_coloured = true;
        }
        // An empty list removes nothing and writes nothing back.
        if (choices.remove_listed_tags && !tags.pieces.empty()) {
            remove_specific_tags(result.text, tags, watch);
            result.rewritten = true;
            result.visible_lines_coloured = false;
        }
        // A step that replaced nothing answers no caret and left the text alone, so an earlier
        // step's offset still fits.
        const auto follow = [&result](std::optional<std::size_t> caret) {
            if (caret) result.caret = caret;
        };
        if (choices.convert_tag_names)
            follow(convert_tag_names_to_upperlower(result.text, table, case_chosen_by(choices.tag_names_case), watch));
        if (choices.convert_attributes)
            follow(convert_tag_attributes_to_upperlower(result.text, table, case_chosen_by(choices.attributes_case), watch));
        if (choices.quote_with_apostrophes) follow(quote_with_singleq_tag_attributes(result.text, table, watch));
        // Runs after the apostrophes: with both chosen, a bare x becomes 'x' and then "x".
        if (choices.quote_with_double_quotes) follow(quote_with_doubleq_tag_attributes(result.text, table, watch));
    } catch (const cleanup_cancelled&) {
        return std::nullopt;
    }
    return result;
}

// Must agree with the conditions in run_cleanup: a listed-tag removal without names is not
// counted, since it is not run.
std::size_t cleanup_passes(const cleanup_choices& choices, const tag_list& tags) {
    return std::size_t{choices.remove_empty_containers} + choices.remove_comments +
           (choices.remove_listed_tags && !tags.pieces.empty()) + choices.convert_tag_names + choices.convert_attributes +
           choices.quote_with_apostrophes + choices.quote_with_double_quotes;
}

namespace {

// Replaces the span that differs. Conversions keep every byte's colour; the bytes a quoting adds
// beyond the old span's length stand uncoloured.
void put_change(editor& shown, const text_change& change) {
    const text_range span{change.start, change.removed.size()};
    rich_text replacement{change.inserted, shown.styles_in(span)};
    // Gives each byte one style: three old styles for five new bytes gain two plain ones, and five
    // for three lose the last two.
    replacement.styles.resize(replacement.text.size(), text_styles::plain);
    shown.set_selection(span);
    shown.replace_selection(replacement);
}

}  // namespace

void write_cleanup(open_documents& documents, const cleanup_result& result, bool& suppress_editor_events) {
    if (!documents.shown_document()) return;
    editor& shown = documents.text_editor();
    const text_change change = change_between(shown.text(), result.text);
    const bool changed = !change.removed.empty() || !change.inserted.empty();
    if (changed) {
        std::optional<scoped_switch> quiet;
        // Only conversions and quoting on their own are written quietly; the optional keeps the
        // switch alive until put_change is done.
        if (!result.rewritten) quiet.emplace(suppress_editor_events);
        put_change(shown, change);
    }
    if (result.rewritten) {
        shown.set_style({0, shown.length()}, text_styles::plain);
        shown.set_selection({0, 0});
        shown.set_first_visible_line(0);
        if (result.visible_lines_coloured) documents.hooks().colorize_visible();
    }
    // Comes last because the offset counts in the new text and the reset above would move the
    // caret back to 0.
    if (result.caret) shown.set_selection({*result.caret, 0});
}

}  // namespace dravik

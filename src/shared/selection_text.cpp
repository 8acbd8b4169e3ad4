/*
 * Reduces selected markup to its visible text and uses that to decide what a text box writes back.
 * reading_text walks from "<" to "<", lets markup_end say how far each piece of markup reaches,
 * decodes the runs between them and finally folds the white space. The other two functions compare
 * the box's text with that result, so both agree on what counts as unchanged.
 */
#include "shared/selection_text.h"

#include "shared/ascii_case.h"
#include "shared/element_content.h"
#include "shared/markup_scan.h"

namespace dravik {
namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the markup that starts with the "<" at `lt` ends (one past it), or `lt` itself when that
// "<" is text: a comment, a tag ("<" and a letter, "/", "!" or "?"), and after a script or style
// start tag, everything through its end tag.
std::size_t markup_end(std::string_view text, std::size_t lt) {
    if (text.compare(lt, 4, "<!--") == 0) {
        const std::size_t close = text.find("-->", lt + 4);
        // An unclosed comment hides the rest of the text, as do an unclosed tag and an unclosed
        // script or style element below.
        return close == std::string_view::npos ? text.size() : close + 3;
    }
    if (lt + 1 >= text.size()) return lt;
    const char next = text[lt + 1];
    // In "a < b" a blank follows the "<", so it is returned as text.
    if (!is_ascii_letter(next) && next != '/' && next != '!' && next != '?') return lt;
    const std::size_t gt = tag_close_outside_quotes(text, lt);
    if (gt == no_index) return text.size();
    for (const std::string_view raw : {std::string_view("script"), std::string_view("style")}) {
        if (!starts_tag_named(text, lt, raw)) continue;
        // The content is skipped by searching for the end tag, since a "<" inside a script is not
        // a tag of the page.
        const std::size_t end = ascii_ifind(text, "</" + std::string(raw), gt + 1);
        if (end == std::string_view::npos) return text.size();
        const std::size_t end_gt = text.find('>', end);
        return end_gt == std::string_view::npos ? text.size() : end_gt + 1;
    }
    return gt + 1;
}

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::string reading_text(std::string_view markup) {
    std::string seen;
    std::size_t run = 0;
    const auto add_run = [&](std::size_t end) {
        // References are decoded only after the markup has been found, so a "<" that comes from
        // "&lt;" stays text.
        seen += decode_element_content(markup.substr(run, end - run));
    };
    for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        const std::size_t end = markup_end(markup, at);
        // This "<" is text; `run` stays where it was, so the character is part of the run added
        // later.
        if (end == at) continue;
        add_run(at);
        run = end;
        // The loop searches on from at + 1, which is then exactly the end of this markup.
        at = end - 1;
        if (end >= markup.size()) break;
    }
    if (run < markup.size()) add_run(markup.size());
    std::string text;
    text.reserve(seen.size());
    for (const char c : seen) {
        if (!is_white_space(c)) {
            // Folding comes after the runs are joined, so blanks on both sides of a tag count as
            // one: "a <b> b</b>" reads "a b". A blank at the start is never added, and at most one
            // is left to remove at the end.
            text += c;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string content_from_selection_box(std::string_view shown, std::string_view selection) {
    if (!selection.empty() && shown == reading_text(selection)) return std::string(selection);
    return escape_element_content(shown);
}

bool selection_formatting_lost(std::string_view shown, std::string_view selection) {
    // A selection without "<" or "&" has no formatting to lose, even if the box was changed.
    return selection.find_first_of("<&") != std::string_view::npos && shown != reading_text(selection);
}

}  // namespace dravik

// Syntax colouring of the code editor: a range recoloured from scratch, the lines from the first
// visible one down, a whole page coloured as it comes into view, and the tag the user is typing
// in. Styles reach the editor as runs of style bytes; the selection never moves and the text
// never changes, so the editor's change handling has nothing to do during a pass. A pass never fails: what cannot be coloured stays plain.
#pragma once

#include <cstddef>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"
#include "shell/syntax_styles.h"

namespace dravik {

class syntax_colouring {
public:
    // All four are owned by the application and outlive this object, which styles what the
    // editor defers (see colour_as_shown) while it lives.
    syntax_colouring(editor& editbox, const tag_dictionary& dictionary, const syntax_style_tables& styles,
                     bool& suppress_editor_events);
    ~syntax_colouring();
    syntax_colouring(const syntax_colouring&) = delete;
    syntax_colouring& operator=(const syntax_colouring&) = delete;

    // Recolours the byte range [first, last) of the editor's current text (cut to the text; a
    // range ending before it starts colours nothing) with suppress_editor_events on. With nothing
    // selected afterwards, the text typed next is plain.
    void set_color_syntax_range(std::ptrdiff_t first, std::ptrdiff_t last);

    // Recolours from the start of the first visible line to the end of the line as many lines
    // below it as the control's height in twips holds line heights in pixels, that is about
    // fifteen screens, or of the last line; of a long line, no more than a bounded stretch around
    // the caret (or the top line's start when the caret is out of sight).
    void colorize_visible();

    // The whole text coloured as it is seen: the visible lines now, as colorize_visible colours
    // them, and every other line once it comes into view (scrolled, jumped or searched to) or
    // its styles are read, with as many lines below it as colorize_visible colours. What a page
    // costs to open then does not grow with the page.
    void colour_as_shown();

    // Before a character is typed at `caret`: the number of the known start tag the caret is in,
    // or -1. When the previous character was typed outside any known tag (`caret_tag_index` is
    // no_tag), the tag from its "<" up to the caret takes the tag's style.
    int colorize_tag_at_caret(std::ptrdiff_t caret, int caret_tag_index);

private:
    // The range's styles, from scratch, leaving the typing style alone.
    void colour_range(std::size_t first, std::size_t last);
    // The styler of what the editor defers: the deferred bytes of the lines of `wanted` and of
    // the lines below them as far as colorize_visible reaches.
    void colour_deferred(text_range wanted);
    // The lines from `top` down as far as colorize_visible reaches.
    text_range visible_reach(std::size_t top, std::size_t bottom_line) const;

    editor& editbox_;
    const tag_dictionary& dictionary_;
    const syntax_style_tables& styles_;
    bool& suppress_editor_events_;
};

}  // namespace dravik

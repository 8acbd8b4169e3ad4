// Syntax colouring of the code editor: a range recoloured from scratch, the lines from the first
// visible one down, and the tag the user is typing in. Styles reach the editor as runs of style
// bytes; the selection never moves and the text never changes, so the editor's change handling
// has nothing to do during a pass. A pass never fails: what cannot be coloured stays plain.
#pragma once

#include <cstddef>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"
#include "shell/syntax_styles.h"

namespace dravik {

class syntax_colouring {
public:
    // All four are owned by the application and outlive this object.
    syntax_colouring(editor& editbox, const tag_dictionary& dictionary, const syntax_style_tables& styles,
                     bool& suppress_editor_events)
        : editbox_(editbox), dictionary_(dictionary), styles_(styles), suppress_editor_events_(suppress_editor_events) {}

    // Recolours the byte range [first, last) of the editor's current text (cut to the text; a
    // range ending before it starts colours nothing) with suppress_editor_events on. With nothing
    // selected afterwards, the text typed next is plain.
    void set_color_syntax_range(std::ptrdiff_t first, std::ptrdiff_t last);

    // Recolours from the start of the first visible line to the end of the line as many lines
    // below it as the control's height in twips holds line heights in pixels, that is about
    // fifteen screens, or of the last line; of a long line, no more than a bounded stretch around
    // the caret (or the top line's start when the caret is out of sight).
    void colorize_visible();

    // Before a character is typed at `caret`: the number of the known start tag the caret is in,
    // or -1. When the previous character was typed outside any known tag (`caret_tag_index` is
    // no_tag), the tag from its "<" up to the caret takes the tag's style.
    int colorize_tag_at_caret(std::ptrdiff_t caret, int caret_tag_index);

private:
    editor& editbox_;
    const tag_dictionary& dictionary_;
    const syntax_style_tables& styles_;
    bool& suppress_editor_events_;
};

}  // namespace dravik

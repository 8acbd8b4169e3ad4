// How the colouring's style numbers look: each tag with the text colour and the bold, italic and
// underline switches the syntax styles give it, attribute values with theirs, and other text black
// and plain. Background colours of the syntax styles are not applied.
#pragma once

#include "platform/editor.h"
#include "shell/syntax_styles.h"

namespace dravik {

// The look of tag number `tag_number` (0 to text_styles::last_tag). A tag whose text colour is
// not configured, or is no colour value, looks plain.
text_look tag_look(const syntax_style_tables& styles, int tag_number);
text_look attribute_value_look(const syntax_style_tables& styles);

// Gives the editor's plain, attribute-value and tag styles their looks, changing only those that
// differ, so a pass that finds them current costs the editor no redraw.
void apply_syntax_looks(editor& editbox, const syntax_style_tables& styles);

}  // namespace dravik

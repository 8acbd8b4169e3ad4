// Putting a command's new version of the shown text in place: only the span that differs is
// replaced, so the rest keeps its colours.
#pragma once

#include <string_view>

#include "platform/editor.h"
#include "shared/text_difference.h"

namespace dravik {

// Replaces the span of the editor's text that differs from `after`, leaving the caret after the
// replaced span, and answers the change.
text_change replace_changed_span(editor& shown, std::string_view after);

}  // namespace dravik

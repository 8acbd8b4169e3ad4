// The one run of text that turns one version of a text into another: what an action inserted and
// what it replaced, found by comparing the two versions; and putting a new version into an editor
// through that run alone, so the rest keeps its colours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

struct text_change {
    std::size_t start = 0;  // byte offset where the two versions begin to differ
    std::string removed;    // the bytes of `before` from `start` that `after` no longer holds
    std::string inserted;   // the bytes of `after` that stand in their place
    bool operator==(const text_change&) const = default;
};

// Leaves out the longest common beginning and then the longest common end of what remains, each
// cut back so that neither run ends inside a UTF-8 sequence. Replacing `removed` at `start` in
// `before` by `inserted` gives `after`.
text_change change_between(std::string_view before, std::string_view after);

// Replaces the span of the editor's text that differs from `after`, leaving the caret after the
// replaced span, and answers the change.
text_change replace_changed_span(editor& shown, std::string_view after);

}  // namespace dravik

// Edits made one after another, taken together as one replacement of the text that stood before
// the first of them: what one undo step of a key holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/editor.h"

namespace dravik {

struct merged_edit {
    std::size_t start = 0;
    std::string removed;   // the bytes that stood at `start` before the first edit
    std::string inserted;  // the bytes that stand there after the last one
    bool operator==(const merged_edit&) const = default;
};

// The bytes of the current text that folding `next` into `so_far` reads: from the lower of the
// two places to the end of the later one.
text_range fold_span(const std::optional<merged_edit>& so_far, const text_edit& next);
// Folds `next` into `so_far`. `text` holds the text as `so_far` left it, on which `next` is about
// to be made, from offset `text_start` on and at least over fold_span. Bytes between the two
// edits' places join the step unchanged.
void fold_edit(std::optional<merged_edit>& so_far, const text_edit& next, std::string_view text,
               std::size_t text_start = 0);

// Collects the edits of one key while it is open.
class edit_collector {
public:
    // Opens a new collection, dropping what an earlier one left.
    void begin() {
        open_ = true;
        edits_.reset();
    }
    // Edits from here to the end of the collection are not collected; those before are dropped.
    void abandon() {
        open_ = false;
        edits_.reset();
    }
    bool is_open() const { return open_; }
    // Reads only the bytes the fold needs, so a key's edit costs nothing that grows with the text.
    void take(const text_edit& edit, const editor& text) {
        if (!open_) return;
        const text_range span = fold_span(edits_, edit);
        fold_edit(edits_, edit, text.bytes_in(span), span.start);
    }
    // Closes the collection: its edits as one, nothing when there were none.
    std::optional<merged_edit> finish() {
        open_ = false;
        return std::exchange(edits_, std::nullopt);
    }

private:
    bool open_ = false;
    std::optional<merged_edit> edits_;
};

}  // namespace dravik

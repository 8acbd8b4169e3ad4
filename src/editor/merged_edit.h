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

// Folds `next` into `so_far`. `text` is the text as `so_far` left it, on which `next` is about to
// be made. Bytes between the two edits' places join the step unchanged.
void fold_edit(std::optional<merged_edit>& so_far, const text_edit& next, std::string_view text);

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
    void take(const text_edit& edit, std::string_view text) {
        if (open_) fold_edit(edits_, edit, text);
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

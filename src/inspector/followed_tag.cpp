#include "inspector/followed_tag.h"

namespace dravik {

void follow_edit(followed_tag& tag, const text_edit& edit) {
    if (tag.lost) return;
    const std::size_t removed_end = edit.start + edit.removed.size();
    if (edit.start >= tag.end) return;
    if (removed_end > tag.start) {
        tag.lost = true;
        return;
    }
    const std::size_t grown = edit.inserted.size();
    const std::size_t shrunk = edit.removed.size();
    tag.start = tag.start + grown - shrunk;
    tag.end = tag.end + grown - shrunk;
    tag.position = tag.position + grown - shrunk;
}

}  // namespace dravik

#include "inspector/followed_tag.h"

namespace dravik {

void follow_edit(followed_tag& tag, const text_edit& edit) {
    if (tag.lost || edit.start >= tag.end) return;
    const std::size_t removed_end = edit.start + edit.removed.size();
    const auto moved = [&edit](std::size_t offset) { return offset + edit.inserted.size() - edit.removed.size(); };
    if (removed_end <= tag.start) {
        tag.start = moved(tag.start);
        tag.end = moved(tag.end);
        tag.position = moved(tag.position);
        return;
    }
    // Inside, the "<" and the ">" stay where they were; whether it is still the same tag is
    // for the write to tell.
    if (edit.start <= tag.start || removed_end >= tag.end) {
        tag.lost = true;
        return;
    }
    tag.end = moved(tag.end);
    if (removed_end <= tag.position)
        tag.position = moved(tag.position);
    else if (edit.start < tag.position)
        tag.position = edit.start;
}

}  // namespace dravik

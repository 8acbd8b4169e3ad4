#include "editor/merged_edit.h"

#include <algorithm>

namespace dravik {

text_range fold_span(const std::optional<merged_edit>& so_far, const text_edit& next) {
    if (!so_far) return {next.start, 0};
    const std::size_t low = std::min(so_far->start, next.start);
    const std::size_t high = std::max(so_far->start + so_far->inserted.size(), next.start + next.removed.size());
    return {low, high - low};
}

void fold_edit(std::optional<merged_edit>& so_far, const text_edit& next, std::string_view text,
               std::size_t text_start) {
    if (!so_far) {
        so_far = merged_edit{next.start, std::string(next.removed), std::string(next.inserted)};
        return;
    }
    // Both places in the current text: the step's inserted bytes and the bytes `next` replaces.
    // Around the step's bytes the current text is still the original text.
    const std::size_t step_end = so_far->start + so_far->inserted.size();
    const std::size_t next_end = next.start + next.removed.size();
    const std::size_t low = fold_span(so_far, next).start;
    const std::size_t high = std::max(step_end, next_end);
    const auto piece = [text, text_start](std::size_t from, std::size_t to) {
        return from < to ? text.substr(from - text_start, to - from) : std::string_view();
    };

    std::string removed;
    removed.reserve(high - low - so_far->inserted.size() + so_far->removed.size());
    removed += piece(low, so_far->start);
    removed += so_far->removed;
    removed += piece(step_end, high);

    std::string inserted;
    inserted.reserve(high - low - next.removed.size() + next.inserted.size());
    inserted += piece(low, next.start);
    inserted += next.inserted;
    inserted += piece(next_end, high);

    so_far = merged_edit{low, std::move(removed), std::move(inserted)};
}

}  // namespace dravik

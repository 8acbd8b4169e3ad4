/*
 * Cuts from the editor's buffer just the stretch around an offset that a tag recogniser needs, so
 * the cost follows the tag and not the document. Both lookups start from the editor's last bracket
 * before the offset and read on in doubling chunks.
 */
#include "shared/editor_text_mirror.h"

#include <algorithm>

#include "shared/markup_scan.h"

namespace dravik {

namespace {

constexpr std::size_t first_chunk = 256;

}  // namespace

text_window editor_text_mirror::tag_window(std::size_t offset) const {
    const std::size_t length = source_->length();
    offset = std::min(offset, length);

    // Back to the last "<": inside a tag the last bracket, which the editor may know already;
    // otherwise in growing steps from that bracket, so a near one costs only the bytes up to it;
    // each step reads only the bytes before the last.
    const std::size_t bracket = source_->last_tag_bracket_before(offset);
    // The bracket itself is included, so a "<" there ends the first chunk. From 1000 the reads are
    // 744 to 1000, 488 to 744, then 0 to 488.
    const std::size_t back_from = bracket == no_index ? 0 : bracket + 1;
    std::size_t start = 0;
    for (std::size_t chunk = first_chunk, to = back_from; to > 0; chunk *= 2) {
        const std::size_t from = back_from > chunk ? back_from - chunk : 0;
        const std::size_t lt = last_before(source_->bytes_in({from, to - from}), to - from, '<');
        if (lt != no_index) {
            start = from + lt;
            break;
        }
        to = from;
    }

    // Starts one byte early, but "<" counts only from the offset: "<a b>c<d" at 2 gives the window
    // "<a b>c<".
    const std::size_t ahead = offset > 0 ? offset - 1 : 0;
    std::size_t end = length;
    for (std::size_t chunk = first_chunk;; chunk *= 2) {
        const std::size_t to = std::min(length, ahead + chunk);
        const std::string_view bytes = source_->bytes_in({ahead, to - ahead});
        const std::size_t lt = bytes.find('<', offset - ahead);
        const std::size_t gt = bytes.find('>');
        const auto name_end = static_cast<std::size_t>(std::find_if(bytes.begin(), bytes.end(), ends_tag_name) - bytes.begin());
        if (lt != std::string_view::npos && gt != std::string_view::npos && name_end < bytes.size()) {
            end = ahead + std::max({lt, gt, name_end}) + 1;
            break;
        }
        if (to == length) break;
    }
    return {source_->bytes_in({start, end - start}), start};
}

editor_text_mirror::open_tag editor_text_mirror::open_tag_at(std::size_t offset) const {
    const std::size_t lt = source_->last_tag_bracket_before(std::min(offset, source_->length()));
    // A ">" as the last bracket means the offset is outside a tag.
    if (lt == no_index || source_->bytes_in({lt, 1}) != "<") return {};
    const std::size_t from = lt + 1;
    for (std::size_t chunk = first_chunk;; chunk *= 2) {
        const std::string_view bytes = source_->bytes_in({from, chunk});
        const auto end = static_cast<std::size_t>(std::find_if(bytes.begin(), bytes.end(), ends_tag_name) - bytes.begin());
        if (end < bytes.size()) return {lt, bytes.substr(0, end), false};
        // Counts the bytes received, not those asked for; a "<" ending the text gives an empty
        // name and true.
        if (from + bytes.size() == source_->length()) return {lt, bytes, true};
    }
}

}  // namespace dravik

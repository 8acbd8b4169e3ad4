#include "shared/editor_text_mirror.h"

#include <algorithm>

#include "shared/markup_scan.h"

namespace dravik {

namespace {

constexpr std::size_t first_chunk = 256;

bool ends_name(char c) { return c == ' ' || c == '=' || c == '>' || c == '\r' || c == '\n'; }

}  // namespace

text_window editor_text_mirror::tag_window(std::size_t offset) const {
    const std::size_t length = source_->length();
    offset = std::min(offset, length);

    // Back to the last "<", in growing steps, so a near one costs only the bytes up to it; each
    // step reads only the bytes before the last.
    std::size_t start = 0;
    for (std::size_t chunk = first_chunk, to = offset;; chunk *= 2) {
        const std::size_t from = offset > chunk ? offset - chunk : 0;
        const std::size_t lt = last_before(source_->bytes_in({from, to - from}), to - from, '<');
        if (lt != no_index) {
            start = from + lt;
            break;
        }
        if (from == 0) break;
        to = from;
    }

    const std::size_t ahead = offset > 0 ? offset - 1 : 0;
    std::size_t end = length;
    for (std::size_t chunk = first_chunk;; chunk *= 2) {
        const std::size_t to = std::min(length, ahead + chunk);
        const std::string_view bytes = source_->bytes_in({ahead, to - ahead});
        const std::size_t lt = bytes.find('<', offset - ahead);
        const std::size_t gt = bytes.find('>');
        const auto name_end = static_cast<std::size_t>(std::find_if(bytes.begin(), bytes.end(), ends_name) - bytes.begin());
        if (lt != std::string_view::npos && gt != std::string_view::npos && name_end < bytes.size()) {
            end = ahead + std::max({lt, gt, name_end}) + 1;
            break;
        }
        if (to == length) break;
    }
    return {source_->bytes_in({start, end - start}), start};
}

}  // namespace dravik

/*
 * Finds the kind of region around a caret by searching for marker stems, without parsing the
 * markup. The frame is tested first; then, for each kind, the last begin and last end before the
 * caret and the next end after it are collected. Those positions decide between locked text and
 * the kind whose begin lies closest before the caret. They count from 1 so that 0 can mean not
 * found.
 */
#include "templates/region_at.h"

#include <array>

#include "templates/template_markers.h"

namespace dravik {

namespace {

// 1-based position of the last `stem` that lies wholly within the first `count` bytes; 0 for none.
std::int64_t last_within(std::string_view text, std::string_view stem, std::int64_t count) {
    // Without this test the unsigned subtraction below would wrap and rfind would search the whole
    // text.
    if (count < static_cast<std::int64_t>(stem.size())) return 0;
    // rfind takes the last permitted start: with 20 bytes before the caret and a stem of 8, a
    // match may start at offset 12 at the latest and fill bytes 12 to 19.
    const std::size_t at = text.rfind(stem, static_cast<std::size_t>(count) - stem.size());
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

// 1-based position of the first `stem` that starts at the 1-based `position` or later; 0 for none.
std::int64_t first_from(std::string_view text, std::string_view stem, std::int64_t position) {
    const std::size_t at = text.find(stem, static_cast<std::size_t>(position - 1));
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::int64_t first_in(std::string_view text, std::string_view stem) {
    const std::size_t at = text.find(stem);
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

}  // namespace

std::int16_t get_template_region_at(std::string_view text, std::int64_t caret) {
    const std::int64_t p = caret;
    // Without an end marker the right side is 0 and the answer is 0. Past this line p is at least
    // 1, so first_from can subtract 1 from it.
    if (!(first_in(text, frame_begin_stem) < p && p < first_in(text, frame_end_stem))) return 0;

    // In the order the answer prefers them: optional, editable, repeated.
    constexpr std::array<region_kind, 3> kinds = {region_kind::optional, region_kind::editable, region_kind::repeated};
    constexpr std::array<std::int16_t, 3> answers = {2, 1, 3};
    std::array<std::int64_t, 3> last_begin{}, last_end{}, next_end{};
    bool all_closed = true;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string_view begin = short_stem(region_begin_stem(marker_side::instance_side, kinds[k]));
        const std::string_view end = short_stem(region_end_stem(marker_side::instance_side, kinds[k]));
        last_begin[k] = last_within(text, begin, p);
        last_end[k] = last_within(text, end, p);
        next_end[k] = first_from(text, end, p);
        // A begin at 40 with its last end at 90 counts as closed; with no end before the caret (0)
        // it is open. Kinds without a begin leave the flag alone, so a caret with no begin before
        // it gets 4.
        if (last_begin[k] != 0 && last_begin[k] >= last_end[k]) all_closed = false;
    }
    if (all_closed) return 4;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (last_begin[k] == 0 || next_end[k] == 0 || next_end[k] <= p) continue;
        bool innermost = true;
        for (std::size_t other = 0; other < kinds.size(); ++other) {
            // Another kind's later begin rules this one out. With begins at 50 for optional and
            // 120 for editable, optional fails and editable answers 1, provided an editable end
            // follows the caret.
            if (other != k && last_begin[other] != 0 && last_begin[k] <= last_begin[other]) innermost = false;
        }
        if (innermost) return answers[k];
    }
    return 0;
}

}  // namespace dravik

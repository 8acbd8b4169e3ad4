#include "tools/cleanup_quoting.h"

#include <algorithm>

#include "tools/cleanup_conversions.h"

namespace dravik {

namespace {

// Quotes the attributes of the tag that starts at `lt` in `stretch` and runs to its end. Both
// searches read the tag as it was: values in the other quote first (same length), then the bare
// values, each of which moves what follows it on by two.
void quote_tag(std::string& stretch, std::size_t lt, char quote, std::size_t stretch_offset, int slot,
               last_replacement& last) {
    const std::string tag = stretch.substr(lt);
    const attribute_value_rule other =
        quote == '\'' ? attribute_value_rule::double_quoted : attribute_value_rule::single_quoted_greedy;
    const std::vector<attribute_run> requoted = find_attributes(tag, other);
    const std::vector<attribute_run> bare = find_attributes(tag, attribute_value_rule::bare);
    if (requoted.empty() && bare.empty()) return;

    std::string edited = tag;
    for (const attribute_run& run : requoted) {
        edited[run.value_begin] = quote;
        edited[run.value_end - 1] = quote;
    }
    std::string quoted;
    quoted.reserve(edited.size() + 2 * bare.size());
    std::vector<std::int32_t> moved;
    std::size_t copied = 0;
    for (const attribute_run& run : bare) {
        quoted.append(edited, copied, run.value_begin - copied);
        quoted += quote;
        quoted.append(edited, run.value_begin, run.value_end - run.value_begin);
        quoted += quote;
        copied = run.value_end;
        moved.push_back(static_cast<std::int32_t>(run.value_begin));
    }
    quoted.append(edited, copied);

    std::size_t end = requoted.empty() ? 0 : requoted.back().value_end;
    if (!bare.empty()) {
        const attribute_run& run = bare.back();
        const auto at = static_cast<std::int32_t>(run.value_begin);
        end = static_cast<std::size_t>(at + count_shift_before(moved, at)) + (run.value_end - run.value_begin) + 2;
    }
    last.note(slot, 0, stretch_offset + lt + end);
    stretch.replace(lt, std::string::npos, quoted);
}

// The first opening of `slot` in `stretch` (a stretch that ends with its ">") that starts a tag
// with attributes; npos when there is none.
std::size_t attribute_tag_of(const std::string& stretch, const cleanup_tag_table& table, int slot) {
    std::size_t found = std::string::npos;
    for_each_tag_stretch(stretch, table, [&](const tag_stretch& only) {
        for (const tag_opening& opening : only.openings)
            if (opening.slot == slot && opens_attribute_tag(stretch, opening, only.close)) found = opening.lt;
    });
    return found;
}

std::optional<std::size_t> quote_tag_attributes(std::string& text, const cleanup_tag_table& table, char quote) {
    last_replacement last;
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t copied = 0;
    for_each_tag_stretch(text, table, [&](const tag_stretch& stretch) {
        std::vector<tag_opening> tags;
        for (const tag_opening& opening : stretch.openings)
            if (!table.is_comment_marker(opening.slot) && opens_attribute_tag(text, opening, stretch.close))
                tags.push_back(opening);
        if (tags.empty()) return;
        out.append(text, copied, stretch.begin - copied);
        std::string edited = text.substr(stretch.begin, stretch.close - stretch.begin + 1);
        if (tags.size() == 1) {
            quote_tag(edited, tags.front().lt - stretch.begin, quote, out.size(), tags.front().slot, last);
        } else {
            // Tags of several entries share this ">": each entry's pass sees what the passes of the
            // entries before it made of the stretch, in table order.
            std::sort(tags.begin(), tags.end(), [](const tag_opening& a, const tag_opening& b) { return a.slot < b.slot; });
            for (const tag_opening& opening : tags) {
                const std::size_t lt = attribute_tag_of(edited, table, opening.slot);
                if (lt != std::string::npos) quote_tag(edited, lt, quote, out.size(), opening.slot, last);
            }
        }
        out += edited;
        copied = stretch.close + 1;
    });
    out.append(text, copied);
    text.swap(out);
    return last.caret();
}

}  // namespace

std::int32_t count_shift_before(const std::vector<std::int32_t>& positions, std::int32_t position) {
    return 2 * static_cast<std::int32_t>(
                   std::count_if(positions.begin(), positions.end(), [position](std::int32_t p) { return p < position; }));
}

std::optional<std::size_t> quote_with_singleq_tag_attributes(std::string& text, const cleanup_tag_table& table) {
    return quote_tag_attributes(text, table, '\'');
}

std::optional<std::size_t> quote_with_doubleq_tag_attributes(std::string& text, const cleanup_tag_table& table) {
    return quote_tag_attributes(text, table, '"');
}

}  // namespace dravik

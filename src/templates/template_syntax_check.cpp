/*
 * Judges a page's instance markers in a fixed order and returns at the first fault: the frame,
 * then the regions kind by kind, then the first repeat entry. Searches for marker names run on a
 * lower-cased copy, while the highlight positions are meant for the original text. That relies on
 * the folding keeping every byte in its place.
 */
#include "templates/template_syntax_check.h"

#include <array>

#include "shared/ascii_case.h"
#include "templates/template_markers.h"

namespace dravik {

namespace {

// Positions here are 1-based, 0 for "not found", as the verdict gives them.
std::int64_t find_from(std::string_view text, std::string_view needle, std::int64_t position) {
    // Positions below 1 are raised to 1, since position - 1 would otherwise wrap when made
    // unsigned.
    if (position < 1) position = 1;
    const std::size_t at = text.find(needle, static_cast<std::size_t>(position - 1));
    return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

// Takes the bytes from first up to, but not including, after_last. A nameless
// "<!--#instance#begin#-->" has its close one byte before the place where the name would start, so
// the range is reversed and the answer is empty.
std::string_view between(std::string_view text, std::int64_t first, std::int64_t after_last) {
    if (after_last <= first) return {};
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(after_last - first));
}

struct region_rule {
    region_kind kind;
    const char* message;
};
// The order counts: a page with a faulty editable region and a faulty repeated one is reported for
// the editable one.
constexpr std::array<region_rule, 3> region_rules = {{
    {region_kind::editable,
     "Syntax Error. Instance begin Editable Region should be ended with the same name they have begun."},
    {region_kind::optional,
     "Syntax Error. Instance begin Optional Region should be ended with the same name they have begun."},
    {region_kind::repeated,
     "Syntax Error. Instance begin Repeat Region should be ended with the same name they have begun."},
}};

template_syntax_verdict error(const char* message, std::int64_t first, std::int64_t last) {
    return {message, true, first, last};
}

// The last byte of `found`, which starts at `at`: a highlight ends there, on the text's own
// bytes, and takes nothing after the marker it shows.
std::int64_t last_byte(std::int64_t at, std::string_view found) { return at + static_cast<std::int64_t>(found.size()) - 1; }

}  // namespace

template_syntax_verdict check_template_syntax(std::string_view text) {
    const std::string lower = to_ascii_lower(text);
    const std::string_view t = lower;
    const std::int64_t f = find_from(t, instance_prefix, 1);
    if (f == 0) return {not_made_from_a_template, false, 0, 0};

    const std::int64_t g = find_from(t, frame_begin_stem, 1);
    // The first instance marker of the page must be the frame's begin. With an editable region at
    // 1 and the frame at 50, f is 1 and g is 50, so the region is reported as standing outside the
    // frame.
    if (g != f) {
        constexpr std::string_view comment_close = "-->";
        const std::int64_t close = find_from(text, comment_close, f);
        if (close != 0) {
            return error("Syntax Error. Instance region tags must be inside the instance begin tag", f,
                         last_byte(close, comment_close));
        }
        // With no close to end at, the highlight covers just the 13 bytes of the prefix: for f =
        // 10 it runs from 10 to 22.
        return error("Syntax Error. Instance tag did not close correctly", f, last_byte(f, instance_prefix));
    }

    const std::int64_t frame_close = find_from(text, marker_close, f);
    if (frame_close == 0) return error("Syntax Error. Instance tag did not close correctly", f, last_byte(f, instance_prefix));
    // The path comes from the lower-cased copy, as does the text searched next, so begin and end
    // may differ in case.
    const std::string path(between(t, f + static_cast<std::int64_t>(frame_begin.size()), frame_close));
    if (find_from(t, std::string(frame_end) + path + std::string(marker_close), f) == 0) {
        return error("Syntax. All Instance Begin tags should be ended and with the same name they have begun.", f,
                     last_byte(frame_close, marker_close));
    }

    for (const region_rule& rule : region_rules) {
        const std::string_view begin_stem = region_begin_stem(marker_side::instance_side, rule.kind);
        const std::string_view end_stem = region_end_stem(marker_side::instance_side, rule.kind);
        // Stepping by one byte reaches the next begin marker of this kind. Its end may stand
        // anywhere after it, so how regions nest is not judged.
        for (std::int64_t s = find_from(t, begin_stem, 1); s != 0; s = find_from(t, begin_stem, s + 1)) {
            const std::int64_t close = find_from(text, marker_close, s);
            // Region faults carry a highlight but no error icon, unlike the verdicts built by
            // error().
            if (close == 0) return {rule.message, false, s, last_byte(s, begin_stem)};
            const std::string name(between(t, s + static_cast<std::int64_t>(begin_stem.size()), close));
            if (find_from(t, std::string(end_stem) + name + std::string(marker_close), s) == 0) {
                return {rule.message, false, s, last_byte(close, marker_close)};
            }
        }
    }

    const std::int64_t x = find_from(t, entry_begin, 1);
    if (x == 0) return {template_syntax_ok, false, 0, 0};
    const std::string_view region_begin = region_begin_stem(marker_side::instance_side, region_kind::repeated);
    const std::string_view region_end = short_stem(region_end_stem(marker_side::instance_side, region_kind::repeated));
    // r is the last repeated begin of the whole page, while q is the last repeated end before the
    // entry at x; n, e and y are searched from the entry onwards.
    const std::size_t last_begin = t.rfind(region_begin);
    const std::int64_t r = last_begin == std::string_view::npos ? 0 : static_cast<std::int64_t>(last_begin) + 1;
    // x - 2 is the offset of the byte before the entry: for x = 101 the search back starts at 99.
    // An entry at 1 has nothing before it, and the subtraction would wrap.
    const std::size_t end_before = x < 2 ? std::string_view::npos : t.rfind(region_end, static_cast<std::size_t>(x - 2));
    const std::int64_t q = end_before == std::string_view::npos ? 0 : static_cast<std::int64_t>(end_before) + 1;
    const std::int64_t n = find_from(t, region_end, x);
    const std::int64_t e = find_from(t, entry_end, x);
    const std::int64_t y = find_from(t, entry_begin, x + 1);
    const std::int64_t entry_last = last_byte(x, entry_begin);
    if (r == 0) return error("Syntax Error. All Repeated Entry tags must be inside a Repeat Region Tag", x, entry_last);
    if (n == 0) return error("Syntax Error. Repeat region did not end correctly", x, entry_last);
    // No repeated region begins after the one that closed before the entry: with a begin at 40,
    // ends at 90 and 200 and the entry at 120, r = 40 is below q = 90.
    if (q != 0 && r < q) return error("Syntax Error. Repeat entry is not within a repeat region.", x, entry_last);
    // A second entry must not begin before the first ends: a next begin at 150 with the end at 200
    // is refused.
    if (e == 0 || (y != 0 && y < e)) return error("Syntax Error. Repeat entry did not end correctly.", x, entry_last);
    return {template_syntax_ok, false, 0, 0};
}

}  // namespace dravik

/*
 * Carries a caret from one text to another by counting, without comparing the texts themselves.
 * code_offset_of_marker takes the last "<" before the marker, turns it into an index among the
 * counted tags, finds the tag of that index in the code and walks on from its end by a number of
 * characters. Arguments are mostly positions from 1 while string searches give offsets from 0,
 * hence the additions and subtractions of one.
 */
#include "views/caret_mapping.h"

#include <algorithm>
#include <cstring>

#include "platform/utf8.h"
#include "shared/ascii_case.h"

namespace dravik {

namespace {

// Meta and head start tags and the head end tag are passed over, so that a head the browser adds
// to the design view's page does not shift the count.
bool counted_tag(std::string_view text, std::size_t at) {
    // Fewer than four bytes follow the "<", so none of the three names fits; returning here also
    // keeps the copy below inside the text.
    if (text.size() - at < 5) return true;
    char next[4];
    for (std::size_t i = 0; i < 4; ++i) next[i] = ascii_lower(text[at + 1 + i]);
    const std::string_view four(next, 4);
    return four != "meta" && four != "head" && four != "/hea";
}

// The next "<" at or after `from`, npos when there is none.
std::size_t next_open(std::string_view text, std::size_t from) {
    if (from >= text.size()) return std::string_view::npos;
    const void* found = std::memchr(text.data() + from, '<', text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

bool blank_or_line_end(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

std::int32_t count_tags_up_to(std::size_t limit, std::string_view text) {
    const std::string_view walked = text.substr(0, std::min(limit, text.size()));
    std::int32_t count = 0;
    // Only the search stops at the limit. counted_tag gets the whole text, since the name of a "<"
    // standing right at the limit lies beyond it. With limit 5, "<p>a<b>" has two tags counted and
    // gives index 1.
    for (std::size_t at = next_open(walked, 0); at != std::string_view::npos; at = next_open(walked, at + 1))
        if (counted_tag(text, at)) ++count;
    return count - 1;
}

std::size_t find_tag_end_by_index(std::int32_t index, std::string_view text) {
    std::size_t last = 0;
    std::int32_t count = 0;
    for (std::size_t at = next_open(text, 0); count <= index && at != std::string_view::npos;
         at = next_open(text, at + 1)) {
        // Set for uncounted tags too, so an index past the end settles on the very last "<". An
        // index below 0 never enters the loop and leaves 0, the start of the text.
        last = at;
        if (counted_tag(text, at)) ++count;
    }
    const std::size_t end = text.find('>', last);
    // One is added to step past the ">" and one to count from 1: in "<p>x" the ">" is at offset 2
    // and the answer is 4, the position of "x".
    return end == std::string_view::npos ? 1 : end + 2;
}

std::size_t count_spaces_between(std::string_view text, std::size_t from, std::size_t to) {
    // Positions from 1 with both ends included become a half-open range of offsets: 2 to 4 reads
    // offsets 1, 2 and 3. A `from` of 0 is taken as 1.
    const std::size_t first = std::max<std::size_t>(from, 1) - 1;
    const std::size_t last = std::min(to, text.size());
    if (first >= last) return 0;
    return static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(first),
                                               text.begin() + static_cast<std::ptrdiff_t>(last), ' '));
}

// Stops on the character after the counted ones, not on the last of them: in "a b c" from 1 with
// count 2, "c" is the third and its offset 4 is returned. Blanks before that character are thereby
// passed as well.
std::size_t skip_visible_characters(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t counted = 0;
    for (std::size_t at = std::max<std::size_t>(start, 1) - 1; at < text.size(); at = utf8_next(text, at))
        if (!blank_or_line_end(text[at]) && ++counted > count) return at;
    return text.size();
}

std::optional<std::size_t> code_offset_of_marker(std::string_view design_markup, std::string_view code) {
    const std::size_t marker = design_markup.find(caret_marker);
    if (marker == std::string_view::npos) return std::nullopt;
    const std::size_t open = design_markup.rfind('<', marker);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = design_markup.find('>', open);
    std::size_t characters = 0;
    // When no ">" follows, close is npos and the test fails; when the marker stands inside the
    // tag, close lies after it. Either way the count stays 0 and the answer is taken from the
    // tag's end.
    if (close < marker) {
        // UTF-8 continuation bytes are left out, so a two-byte letter counts once.
        for (std::size_t at = close + 1; at < marker; ++at)
            if ((static_cast<unsigned char>(design_markup[at]) & 0xC0) != 0x80) ++characters;
        // As positions from 1 these bounds take in the ">" and the marker's first letter; neither
        // is a blank, so only blanks between them are subtracted.
        characters -= count_spaces_between(design_markup, close + 1, marker + 1);
    }
    const std::int32_t tag = count_tags_up_to(open + 1, design_markup);
    return skip_visible_characters(code, find_tag_end_by_index(tag, code), characters);
}

}  // namespace dravik

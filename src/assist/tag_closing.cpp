/*
 * Searches back from the caret to the nearest "<", looks up the name behind it, and builds the
 * closing text from the dictionary's entry.
 */
#include "assist/tag_closing.h"

#include <algorithm>
#include <cstring>

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"

namespace dravik {

int get_tag_index_before_caret(std::string_view text, std::size_t caret, const tag_dictionary& dictionary) {
    caret = std::min(caret, text.size());
    if (caret == 0) return no_tag;
    const std::size_t lt = last_before(text, caret, '<');
    if (lt == no_index) return no_tag;
    // A space past the caret cannot end the name earlier than the caret does.
    const std::size_t name_end = std::min(text.substr(0, caret).find(' ', lt), caret);
    // With "<b class" and the caret at 8, lt is 0 and name_end is 2, so "b" is looked up.
    return dictionary.findtag(text.substr(lt + 1, name_end - lt - 1));
}

std::optional<tag_closing> closing_for_typed_gt(std::string_view text, std::size_t caret,
                                                const tag_dictionary& dictionary) {
    caret = std::min(caret, text.size());
    const int tag = get_tag_index_before_caret(text, caret, dictionary);
    if (tag == no_tag || tag < 0 || tag >= tag_slot_count) return std::nullopt;
    // A tag was found above, so a "<" stands before the caret and lt is a valid offset.
    const std::size_t lt = last_before(text, caret, '<');
    if (std::memchr(text.data() + lt, '>', caret - lt) != nullptr) return std::nullopt;  // already closed
    const auto slot = static_cast<std::size_t>(tag);
    if (dictionary.closing_tags[slot].empty()) return std::nullopt;
    // The ">" comes first so that auto_close_tag can put the caret one past it, before the end
    // tag.
    return tag_closing{tag, "></" + to_ascii_lower(dictionary.tag_names[slot]) + ">"};
}

}  // namespace dravik

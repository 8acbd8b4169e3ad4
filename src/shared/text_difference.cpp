/*
 * Finds the single differing run of two texts by stepping inward from both ends, then lets the
 * editor replace just that run. Offsets are counted in bytes throughout.
 */
#include "shared/text_difference.h"

#include <algorithm>

namespace dravik {

namespace {

bool continues_sequence(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

}  // namespace

text_change change_between(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    while (head > 0 && (continues_sequence(before, head) || continues_sequence(after, head))) --head;

    // The tail may use only what the head left of the shorter text, so the two never overlap: "aa"
    // to "aaa" has head 2 and tail 0, which inserts "a" at 2.
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    // The common end starts at the same byte in both versions, so one test suffices.
    while (tail > 0 && continues_sequence(before, before.size() - tail)) --tail;

    return {head, std::string(before.substr(head, before.size() - head - tail)),
            std::string(after.substr(head, after.size() - head - tail))};
}

text_change replace_changed_span(editor& shown, std::string_view after) {
    text_change change = change_between(shown.text(), after);
    // Equal texts leave the editor's selection and contents untouched.
    if (!change.removed.empty() || !change.inserted.empty()) {
        shown.set_selection({change.start, change.removed.size()});
        shown.replace_selection(change.inserted);
    }
    return change;
}

}  // namespace dravik

/*
 * Works out, without changing the text, the one replacement an accepted item causes. Each function
 * first clamps the caret to the text, then finds the range to drop through the typed word's start,
 * builds the inserted string and computes the new caret. That caret is an offset into the text as
 * it stands after the replacement.
 */
#include "assist/completion_acceptance.h"

#include <algorithm>

#include "assist/completion_matching.h"
#include "assist/completion_state.h"

namespace dravik {
namespace {

// The typed word of state `mode` before the caret, as the range the acceptance replaces.
text_range typed_range(std::string_view text, std::size_t caret, int mode) {
    const std::size_t start = typed_word_start(text, caret, mode);
    return {start, caret - start};
}

}  // namespace

completion_edit name_acceptance(std::string_view text, std::size_t caret, int mode, std::string_view item) {
    caret = std::min(caret, text.size());
    const text_range replaced =
        mode == completion_modes::tag_names ? typed_range(text, caret, mode) : text_range{caret, 0};
    // For "<ta" with the caret at 3 and the item "table", the range is {1, 2} and the caret lands
    // at 1 + 5 = 6.
    return {replaced, std::string(item), std::nullopt, replaced.start + item.size()};
}

completion_edit attribute_acceptance(std::string_view text, std::size_t caret, std::string_view name, int tag,
                                     char quote) {
    caret = std::min(caret, text.size());
    const text_range replaced = typed_range(text, caret, completion_modes::attribute_names);
    std::string inserted(name);
    inserted += '=';
    inserted += quote;
    inserted += quote;
    std::optional<style_number> style;
    if (tag >= 0 && tag <= text_styles::last_tag) style = text_styles::tag(tag);
    // The 2 counts the "=" and the opening quote, so "href" put in at 5 leaves the caret at 11.
    return {replaced, std::move(inserted), style, replaced.start + name.size() + 2};
}

completion_edit value_acceptance(std::string_view text, std::size_t caret, std::string_view value, char quote) {
    caret = std::min(caret, text.size());
    text_range replaced = typed_range(text, caret, completion_modes::attribute_values);
    std::string inserted;
    char closing = quote;
    // The length test comes first because an empty range may start at the end of the text, where
    // there is no byte to read.
    if (replaced.length > 0 && (text[replaced.start] == '"' || text[replaced.start] == '\'')) {
        // The opening quote stays where it is and decides the closing one.
        closing = text[replaced.start];
        ++replaced.start;
        --replaced.length;
    } else {
        inserted += quote;
    }
    inserted += value;
    const bool closed = caret < text.size() && text[caret] == closing;
    if (!closed) inserted += closing;
    // An existing closing quote is not inserted again but stepped over. With b="re" and the caret
    // at 5, "red" replaces {3, 2} and the caret goes to 3 + 3 + 1 = 7.
    const std::size_t after = replaced.start + inserted.size() + (closed ? 1 : 0);
    return {replaced, std::move(inserted), text_styles::attribute_value, after};
}

}  // namespace dravik

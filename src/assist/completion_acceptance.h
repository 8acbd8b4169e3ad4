// What accepting an item of the completion list does to the text: one replacement of the typed
// word by the item's text, and where the caret goes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

// One replacement: `replaced` goes out, `inserted` comes in with `style` (without one it takes
// the look found at the caret), and the caret then stands at `caret` with nothing selected.
struct completion_edit {
    text_range replaced;
    std::string inserted;
    std::optional<style_number> style;
    std::size_t caret = 0;
    bool operator==(const completion_edit&) const = default;
};

// A tag name (state `mode` 4) replaces the word typed after "<"; a member name (states 0 and 1)
// goes in at the caret.
completion_edit name_acceptance(std::string_view text, std::size_t caret, int mode, std::string_view item);

// An attribute name replaces the word typed after the space, followed by "=" and an empty value
// between two `quote`s, all in the style of tag `tag` (the look at the caret for a number that has
// no style); the caret stands between the quotes.
completion_edit attribute_acceptance(std::string_view text, std::size_t caret, std::string_view name, int tag,
                                     char quote);

// A value (an item, a colour code or an address) replaces the word typed after "=", in the
// attribute-value style, quoted exactly once: a quote typed or left in front of the word opens
// the value, a like quote right behind the caret closes it, and `quote` supplies whichever of the
// two is missing. The caret ends behind the closing quote.
completion_edit value_acceptance(std::string_view text, std::size_t caret, std::string_view value, char quote);

}  // namespace dravik

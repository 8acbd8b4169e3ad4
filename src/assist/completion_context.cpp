/*
 * Finds the tag around the position, parses its attributes into `lists`, then picks the name or
 * value that starts last without lying beyond the position. Names are tried first and values
 * second against the same `best`, so a value has to start later than the winning name to replace
 * it.
 */
#include "assist/completion_context.h"

#include <string_view>

namespace dravik {

completion_context autoc_find_context(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                      tag_attribute_lists& lists, completion_values& completion,
                                      std::ptrdiff_t position) {
    const int tag = find_tag_number_at(mirror, dictionary, completion, position);
    // Done before the early return, so the parse is made even when no known tag is found.
    parse_tag_attributes_at(lists, mirror, dictionary, position, false);
    if (tag == no_tag) return {"T", -1, std::string(no_attribute)};

    completion_context context{"", 0, ""};
    std::ptrdiff_t best = 0;
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        const std::ptrdiff_t name_at = lists.tag_attr_name_positions[i];
        if (name_at <= position && name_at > best) {
            context = {"A", tag, std::string(no_attribute)};
            best = name_at;
        }
    }
    const std::string_view text = mirror.editor_text_bytes();
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        const std::ptrdiff_t value_at = lists.tag_attr_value_positions[i];
        const auto length = static_cast<std::ptrdiff_t>(lists.tag_attr_values[i].size());
        const char before = value_at > 0 ? text[static_cast<std::size_t>(value_at - 1)] : '\0';
        const std::ptrdiff_t quote = (before == '"' || before == '\'') ? 1 : 0;
        // A quoted value of length 3 at 9 matches positions 9 to 13, an unquoted one only 9 to 12.
        if (value_at <= position && position <= value_at + length + quote && value_at > best) {
            context = {"V", tag, lists.tag_attr_names[i]};
            best = value_at;
        }
    }
    return context;
}

}  // namespace dravik

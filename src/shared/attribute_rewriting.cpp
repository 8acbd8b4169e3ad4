#include "shared/attribute_rewriting.h"

#include <algorithm>
#include <string>

#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The ">" that closes the tag around the caret: that of the last "<" before the caret (past
// quoted values), when it stands at or after the caret; the text's end for a tag that never
// closes; no_index when the caret is in no tag.
std::size_t close_of_tag_at(std::string_view text, std::size_t caret) {
    const std::size_t lt = last_before(text, caret, '<');
    if (lt == no_index) return no_index;
    const std::size_t gt = tag_close_outside_quotes(text, lt);
    if (gt == no_index) return text.size();
    return gt >= caret ? gt : no_index;
}

// The length of the value at `value_at` up to the tag's ">" at `tag_end`. The parse cuts a value
// at the first ">", even one inside its quotes; a quoted value runs to its closing quote.
std::size_t value_length_in_tag(std::string_view text, std::size_t value_at, std::size_t parsed_length,
                                std::size_t tag_end) {
    const char quote = value_at > 0 ? text[value_at - 1] : 0;
    if (quote == '"' || quote == '\'') {
        const std::size_t closing = text.find(quote, value_at);
        if (closing != no_index && closing < tag_end) return closing - value_at;
    }
    return std::min(value_at + parsed_length, tag_end) - std::min(value_at, tag_end);
}

// Removes from the blank before the name through the value and its closing quote, in one edit.
// The removal never reaches past the tag's own ">" (an unclosed or empty value would take the
// rest of the page with it) and never starts inside the tag's name. As before, when no closing
// quote went, the byte after the removal is left selected.
void remove_attribute(editor& ed, std::size_t name_at, std::size_t value_at, std::size_t value_length,
                      std::size_t tag_end) {
    const std::string_view text = ed.text();
    const std::size_t lt = last_before(text, name_at, '<');
    if (lt == no_index || name_at == 0) return;
    std::size_t name_end = lt + 1;
    while (name_end < text.size() && !ends_tag_name(text[name_end])) ++name_end;
    const std::size_t start = name_at - 1;
    if (start < name_end) return;

    std::size_t end = std::min(std::max(value_at, name_at) + value_length, tag_end);
    const bool closing_quote = end < tag_end && (text[end] == '"' || text[end] == '\'');
    if (closing_quote) ++end;
    ed.set_selection({start, end - start});
    ed.replace_selection("");
    if (!closing_quote && start < ed.length()) ed.set_selection({start, 1});
}

// Where a new attribute goes: the ">" at or after the end of the last value, or at or after the
// caret when the tag has none; failing that, the next "<", blank or LF after the caret.
std::size_t insertion_point(std::string_view text, const tag_attribute_lists& lists, std::size_t caret,
                            std::size_t tag_end) {
    std::size_t end_of_values = 0;
    for (std::size_t i = 0; i < lists.tag_attr_values.size(); ++i) {
        const auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[i]);
        end_of_values =
            std::max(end_of_values, value_at + value_length_in_tag(text, value_at, lists.tag_attr_values[i].size(), tag_end));
    }
    const std::size_t from = (end_of_values > 0 ? end_of_values : caret) - 1;
    if (tag_end < text.size() && tag_end >= from) return tag_end;
    std::size_t gt = text.find('>', from);
    return gt != no_index ? gt : text.find_first_of("< \n", caret - 1);
}

}  // namespace

void set_tag_attribute(tag_attribute_lists& lists, editor& ed, const tag_dictionary& dictionary,
                       std::ptrdiff_t offset, std::string_view name, std::string_view value) {
    if (offset <= 0 || static_cast<std::size_t>(offset) > ed.length()) return;
    auto caret = static_cast<std::size_t>(offset);
    const std::size_t tag_end = close_of_tag_at(ed.text(), caret);
    if (tag_end == no_index) return;
    parse_tag_attributes_at(lists, editor_text_mirror(ed), dictionary, offset, false);

    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        if (!equals_ignoring_case(lists.tag_attr_names[i], name)) continue;
        auto name_at = static_cast<std::size_t>(lists.tag_attr_name_positions[i]);
        auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[i]);
        const std::size_t old_length =
            value_length_in_tag(ed.text(), value_at, lists.tag_attr_values[i].size(), tag_end);
        if (value.empty()) {
            remove_attribute(ed, name_at, value_at, old_length, tag_end);
        } else {
            ed.set_selection({value_at, old_length});
            ed.replace_selection(value);
        }
        return;
    }
    if (value.empty()) return;
    std::size_t target = insertion_point(ed.text(), lists, caret, tag_end);
    if (target == no_index) return;
    ed.set_selection({target, 0});
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string attribute(1, ' ');
    attribute.append(name).append("=\"").append(value).append("\" ");
    ed.replace_selection(attribute);
}

}  // namespace dravik

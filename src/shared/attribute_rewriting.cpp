#include "shared/attribute_rewriting.h"

#include <algorithm>
#include <string>

#include "shared/markup_scan.h"

namespace dravik {

namespace {

// A "<" before the caret with no ">" between them.
bool caret_inside_a_tag(std::string_view text, std::size_t caret) {
    std::size_t lt = last_before(text, caret, '<');
    return lt != no_index && text.find('>', lt + 1) >= caret;
}

// Removes from the blank before the name through the value and its closing quote, in one edit.
// The removal never reaches past the tag's own ">" (an unclosed or empty value would take the
// rest of the page with it) and never starts inside the tag's name. As before, when no closing
// quote went, the byte after the removal is left selected.
void remove_attribute(editor& ed, std::size_t name_at, std::size_t value_at, std::size_t value_length) {
    const std::string_view text = ed.text();
    const std::size_t lt = last_before(text, name_at, '<');
    if (lt == no_index || name_at == 0) return;
    std::size_t name_end = lt + 1;
    while (name_end < text.size() && !ends_tag_name(text[name_end])) ++name_end;
    const std::size_t start = name_at - 1;
    if (start < name_end) return;

    const std::size_t gt = text.find('>', name_at);
    const std::size_t tag_end = gt == no_index ? text.size() : gt;
    std::size_t end = std::min(std::max(value_at, name_at) + value_length, tag_end);
    const bool closing_quote = end < tag_end && (text[end] == '"' || text[end] == '\'');
    if (closing_quote) ++end;
    ed.set_selection({start, end - start});
    ed.replace_selection("");
    if (!closing_quote && start < ed.length()) ed.set_selection({start, 1});
}

// Where a new attribute goes: the ">" at or after the end of the last value, or at or after the
// caret when the tag has none; failing that, the next "<", blank or LF after the caret.
std::size_t insertion_point(std::string_view text, const tag_attribute_lists& lists, std::size_t caret) {
    std::size_t end_of_values = 0;
    for (std::size_t i = 0; i < lists.tag_attr_values.size(); ++i) {
        end_of_values = std::max(end_of_values, static_cast<std::size_t>(lists.tag_attr_value_positions[i]) +
                                                    lists.tag_attr_values[i].size());
    }
    std::size_t gt = text.find('>', (end_of_values > 0 ? end_of_values : caret) - 1);
    return gt != no_index ? gt : text.find_first_of("< \n", caret - 1);
}

}  // namespace

void set_tag_attribute(tag_attribute_lists& lists, editor& ed, const tag_dictionary& dictionary,
                       std::ptrdiff_t offset, std::string_view name, std::string_view value) {
    if (offset <= 0 || static_cast<std::size_t>(offset) > ed.length()) return;
    auto caret = static_cast<std::size_t>(offset);
    if (!caret_inside_a_tag(ed.text(), caret)) return;
    parse_tag_attributes_at(lists, editor_text_mirror(ed), dictionary, offset, false);

    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        if (!equals_ignoring_case(lists.tag_attr_names[i], name)) continue;
        auto name_at = static_cast<std::size_t>(lists.tag_attr_name_positions[i]);
        auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[i]);
        std::size_t old_length = lists.tag_attr_values[i].size();
        if (value.empty()) {
            remove_attribute(ed, name_at, value_at, old_length);
        } else {
            ed.set_selection({value_at, old_length});
            ed.replace_selection(value);
        }
        return;
    }
    if (value.empty()) return;
    std::size_t target = insertion_point(ed.text(), lists, caret);
    if (target == no_index) return;
    ed.set_selection({target, 0});
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string attribute(1, ' ');
    attribute.append(name).append("=\"").append(value).append("\" ");
    ed.replace_selection(attribute);
}

}  // namespace dravik

#include "inspector/property_write_back.h"

#include "shared/ascii_case.h"
#include "shared/attribute_rewriting.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The quote around the value of `name` in the parsed tag: the byte before the value when it is a
// quote, 0 for a bare value. An attribute the tag lacks is inserted in double quotes.
char enclosing_quote(const tag_attribute_lists& lists, std::string_view text, std::string_view name) {
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        if (!equals_ignoring_case(lists.tag_attr_names[i], name)) continue;
        const auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[i]);
        const char before = value_at > 0 && value_at <= text.size() ? text[value_at - 1] : 0;
        return before == '"' || before == '\'' ? before : 0;
    }
    return '"';
}

// The bytes from the tag's "<" through its ">" (or to the end of the text): every change the
// rewrite makes lies there or shifts what follows.
std::string_view tag_bytes(std::string_view text, std::size_t tag_start) {
    const std::size_t gt = tag_close_outside_quotes(text, tag_start);
    return text.substr(tag_start, gt == no_index ? no_index : gt + 1 - tag_start);
}

}  // namespace

std::string value_refusal(std::string_view value, char quote) {
    if (quote != 0) {
        if (value.find(quote) == std::string_view::npos) return {};
        return std::string("The value cannot be written into the tag: it holds the quote ") + quote +
               " that encloses it.";
    }
    if (value.find_first_of(" \t\r\n>\"'") == std::string_view::npos) return {};
    return "The value cannot be written into the tag: a value without quotes may not hold a blank, \">\" or a quote.";
}

write_back_outcome write_property_back(inspector_state& state, const property_panel_model& panel,
                                       tag_attribute_lists& lists, editor& ed, const tag_dictionary& dictionary,
                                       std::int32_t position, std::string_view name, std::string_view value) {
    state.tag_tree_outdated = true;
    write_back_outcome outcome;
    const editor_text_mirror mirror(ed);
    if (!property_tag_still_there(panel, mirror, dictionary, position)) {
        outcome.result = write_back_result::stale_tag;
        return outcome;
    }
    parse_tag_attributes_at(lists, mirror, dictionary, position, false);
    outcome.refusal = value_refusal(value, enclosing_quote(lists, ed.text(), name));
    if (!outcome.refusal.empty()) {
        outcome.result = write_back_result::refused;
        return outcome;
    }

    const std::size_t length_before = ed.length();
    const std::string before(tag_bytes(ed.text(), panel.tag_start));
    set_tag_attribute(lists, ed, dictionary, position, name, value);
    // The rewrite stays inside the tag, so the tag's bytes now run that much longer or shorter.
    const std::size_t after_length = before.size() + ed.length() - length_before;
    outcome.change = change_between(before, ed.bytes_in({panel.tag_start, after_length}));
    outcome.change.start += panel.tag_start;
    const bool same = outcome.change.removed.empty() && outcome.change.inserted.empty();
    outcome.result = same ? write_back_result::unchanged : write_back_result::changed;
    return outcome;
}

}  // namespace dravik

/*
 * Puts together the tags of a select element, its options and its option groups from the editor's
 * fields. Each tag is its own attributes first, then the common ones, then the events.
 * calculate_select_html wraps the tree's stored markup in the tag made from the select's fields,
 * so option fields are not read again at that stage.
 */
#include "builders/option_markup.h"

#include "shared/element_content.h"

namespace dravik {

std::string calculate_option_html(std::string_view mode, const option_fields& fields, const builder_events& events) {
    if (mode == option_node_kind) {
        // Every piece of the option is given this spacing, so the tag's opening ends without a
        // blank, unlike the group and select tags below.
        constexpr piece_spacing around = piece_spacing::blank_around;
        std::string html = "<option";
        html += value_piece("value", fields.value, around);
        html += value_piece("label", fields.label, around);
        html += flag_piece("disabled", fields.disabled, around);
        html += flag_piece("selected", fields.selected, around);
        html += common_attribute_pieces(fields.common, around);
        html += event_pieces(events.list, events.actions, around);
        html += '>';
        // The text stands between the tags, so it is escaped as element content and not as an
        // attribute value.
        html += escape_element_content(fields.text);
        html += "</option>";
        return html;
    }
    if (mode == option_group_node_kind) {
        std::string html = "<optgroup ";
        html += value_piece("label", fields.group_label);
        html += flag_piece("disabled", fields.group_disabled);
        html += common_attribute_pieces(fields.common);
        html += event_pieces(events.list, events.actions);
        html += '>';
        return html;
    }
    return {};
}

std::string calculate_select_tag(const select_fields& fields, const builder_events& events) {
    std::string tag = "<select ";
    tag += value_piece("name", fields.name);
    tag += value_piece("size", fields.size);
    tag += flag_piece("disabled", fields.disabled);
    tag += flag_piece("multiple", fields.multiple);
    tag += common_attribute_pieces(fields.common);
    tag += event_pieces(events.list, events.actions);
    tag += '>';
    return tag;
}

std::string calculate_select_html(const select_fields& fields, const builder_events& events,
                                  const option_list_tree& tree) {
    // The layout's lines are followed by one more line break, so a last group's end tag is
    // followed by an empty line.
    return calculate_select_tag(fields, events) + "\r\n" + calculate_options_html(tree) + "\r\n</select>\r\n";
}

}  // namespace dravik

/*
 * Checks the markup of a single option or group and of the whole select element. The mode chooses
 * the element, the filled fields become its attributes, and scripts are paired with event names by
 * their index in the events list. The select wraps the option lines of a tree in its start and end
 * tags, and takes the markup held by the nodes as finished text.
 */
#include "builders/option_markup.h"

#include <gtest/gtest.h>

#include "builders/builder_events.h"

namespace dravik {
namespace {

struct option_case {
    const char* name;
    const char* mode;
    option_fields fields;
    // With -1 no entry is given a script.
    int event = -1;  // the entry of the events list given the script "f()"
    std::string expected;
};

option_fields option(std::string text) {
    option_fields f;
    f.text = std::move(text);
    return f;
}

// Sets both flags, so that the order in which they are written can be checked.
option_fields ticked(std::string text) {
    option_fields f = option(std::move(text));
    f.selected = true;
    f.disabled = true;
    return f;
}

option_fields valued(std::string value, std::string label) {
    option_fields f = option("A");
    f.value = std::move(value);
    f.label = std::move(label);
    return f;
}

// A group's label has a field of its own, apart from the label of an option.
option_fields group(std::string label) {
    option_fields f;
    f.group_label = std::move(label);
    return f;
}

option_fields right_to_left(option_fields f) {
    f.common.direction = "Right to Left";
    return f;
}

// The values are filled by position: access key, id, class, tab index, style, title, language and
// direction. The first and fourth stay empty.
option_fields all_common(option_fields f) {
    // The editor has no access key and tab index fields.
    f.common = {"", "i", "c", "", "color:red", "t", "en", "Left to Right"};
    return f;
}

std::string html(const option_case& c) {
    event_scripts actions;
    // The test for zero comes before the cast, since -1 would turn into a huge index.
    if (c.event >= 0) actions.event_actions[static_cast<std::size_t>(c.event)] = "f()";
    return calculate_option_html(c.mode, c.fields, {control_events, actions});
}

TEST(option_markup, each_mode_writes_its_pieces_in_order) {
    option_fields disabled_group = group("G");
    disabled_group.group_disabled = true;
    // Each option piece brings a blank on both sides, so neighbours stand two blanks apart; group
    // pieces stand one apart. With nothing set, an option has no blank before its closing bracket,
    // while a group still has one. Entry 4 of the events list is onclick and entry 0 is onfocus. A
    // mode that names neither element gives empty text, whatever the fields hold.
    const option_case cases[] = {
        {"an empty option", "option", {}, -1, "<option></option>"},
        {"text alone: no blank", "option", option("X"), -1, "<option>X</option>"},
        {"a value alone: one blank either side", "option", valued("1", ""), -1, "<option value=\"1\" >A</option>"},
        {"value and label stand two blanks apart", "option", valued("1", "L"), -1,
         "<option value=\"1\"  label=\"L\" >A</option>"},
        {"disabled before selected", "option", ticked("X"), -1, "<option disabled=\"true\"  selected=\"true\" >X</option>"},
        {"right to left in an option", "option", right_to_left(option("X")), -1, "<option dir=\"rtl\" >X</option>"},
        {"the common fields of an option", "option", all_common(option("X")), 4,
         "<option id=\"i\"  class=\"c\"  style=\"color:red\"  title=\"t\"  lang=\"en\"  dir=\"ltr\"  onclick=\"f()\" >"
         "X</option>"},
        {"a group with a label alone", "optiongroup", group("G"), -1, "<optgroup label=\"G\" >"},
        {"a group without a label", "optiongroup", group(""), -1, "<optgroup >"},
        {"a disabled group", "optiongroup", disabled_group, -1, "<optgroup label=\"G\" disabled=\"true\" >"},
        {"right to left in a group", "optiongroup", right_to_left(group("")), -1, "<optgroup dir=\"rtl\" >"},
        {"a group's script", "optiongroup", group("G"), 0, "<optgroup label=\"G\" onfocus=\"f()\" >"},
        {"an unknown mode", "list", option("X"), -1, ""},
        {"an empty mode", "", option("X"), -1, ""},
    };
    for (const option_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(html(c), c.expected);
    }
}

TEST(option_markup, text_and_values_cannot_end_the_element_or_a_value_early) {
    option_fields f = option("a<b & c");
    EXPECT_EQ(calculate_option_html("option", f, {control_events, {}}), "<option>a&lt;b &amp; c</option>");
    // A raw quote would close the value right after "say ", and the rest would be read as
    // attributes.
    f = valued("say \"hi\"", "");
    EXPECT_EQ(calculate_option_html("option", f, {control_events, {}}), "<option value=\"say &quot;hi&quot;\" >A</option>");
    f = group("\"G\"");
    EXPECT_EQ(calculate_option_html("optiongroup", f, {control_events, {}}), "<optgroup label=\"&quot;G&quot;\" >");
}

TEST(select_markup, the_start_tag_the_option_lines_and_the_end_tag) {
    const event_scripts none;
    // The line ends do not depend on the options: one follows the start tag and one precedes the
    // end tag, even with nothing between them.
    EXPECT_EQ(calculate_select_html({}, {control_events, none}, {}), "<select >\r\n\r\n</select>\r\n");

    select_fields named;
    named.name = "s";
    option_list_tree tree;
    tree.add_option(std::nullopt, "A", "<option value=\"1\" >A</option>");
    const list_place g = tree.add_group("G", "<optgroup label=\"G\" >");
    tree.add_option(g, "C", "<option>C</option>");
    // The group's end tag brings its own line end and the select adds another before its end tag,
    // hence the two in a row.
    EXPECT_EQ(calculate_select_html(named, {control_events, none}, tree),
              "<select name=\"s\" >\r\n<option value=\"1\" >A</option><optgroup label=\"G\" ><option>C</option>\r\n"
              "</optgroup>\r\n\r\n</select>\r\n");

    select_fields all;
    all.name = "n";
    all.size = "4";
    all.disabled = true;
    all.multiple = true;
    all.common = {"k", "i", "c", "5", "color:red", "t", "en", "Right to Left"};
    event_scripts actions;
    // Entry 3 is set before entry 0, yet onfocus is expected before onchange: the order comes from
    // the events list.
    actions.event_actions[3] = "changed()";
    actions.event_actions[0] = "focused()";
    // The start tag alone has no line end; that is added when the whole select is put together.
    EXPECT_EQ(calculate_select_tag(all, {control_events, actions}),
              "<select name=\"n\" size=\"4\" disabled=\"true\" multiple=\"true\" accesskey=\"k\" id=\"i\" class=\"c\" "
              "tabindex=\"5\" style=\"color:red\" title=\"t\" lang=\"en\" dir=\"rtl\" onfocus=\"focused()\" "
              "onchange=\"changed()\" >");
}

}  // namespace
}  // namespace dravik

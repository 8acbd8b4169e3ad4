// A small tag dictionary for the property panel: a few tags with the attribute kinds and value
// lists that change how a row looks, and two long tags for scrolling.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "inspector/property_rows.h"
#include "shared/tag_dictionary.h"
#include "support/editor_fixtures.h"

namespace dravik::testing {

struct fixture_attribute {
    std::string name;
    attribute_kind kind = attribute_kind::other;
    std::vector<std::string> list;  // a value list when not empty
};

inline void give_attributes(tag_dictionary& d, const char* tag, const std::vector<fixture_attribute>& attributes) {
    const int number = d.findtag(tag);
    for (std::size_t slot = 0; slot < attributes.size(); ++slot) {
        const fixture_attribute& a = attributes[slot];
        d.tag_attribute_names[static_cast<std::size_t>(number)][slot] = a.name;
        d.tag_attribute_kinds[static_cast<std::size_t>(number)][slot] = a.kind;
        if (a.list.empty()) continue;
        for (attribute_value_list& entry : d.attribute_value_lists) {
            if (!entry.editor_kind.empty()) continue;
            entry = {static_cast<std::int16_t>(slot), static_cast<std::int16_t>(number), "combo", a.list};
            break;
        }
    }
}

inline std::vector<fixture_attribute> numbered_attributes(int count, int named_at, const char* name) {
    std::vector<fixture_attribute> out;
    for (int i = 0; i < count; ++i) out.push_back({i == named_at ? name : "attr" + std::to_string(i)});
    return out;
}

inline std::unique_ptr<tag_dictionary> property_dictionary() {
    auto d = make_builtin_tag_dictionary();
    // Unused value-list entries keep tag and slot 0, so they are told apart by an empty kind.
    for (attribute_value_list& entry : d->attribute_value_lists) entry.tag_index = -1;
    const auto uri = attribute_kind::uri;
    const auto color = attribute_kind::color;
    give_attributes(*d, "img", {{"src", uri}, {"alt"}, {"width"}, {"align", attribute_kind::other, {"left", "right", "middle"}}, {"border"}});
    give_attributes(*d, "body", {{"bgcolor", color}, {"text", color}, {"link", color}});
    give_attributes(*d, "link", {{"href", uri, {"a.html", "b.html"}}});
    give_attributes(*d, "a", {{"charset"}});
    give_attributes(*d, "p", {{"align"}, {"onclick", attribute_kind::event}, {"class"}, {"id"}, {"lang"},
                              {"onmouseover", attribute_kind::event}, {"title"}});
    give_attributes(*d, "table", numbered_attributes(30, 9, "onload"));
    std::vector<fixture_attribute> td = numbered_attributes(20, 3, "width");
    td[4].name = "height";
    give_attributes(*d, "td", td);
    return d;
}

// The rows filled over an editor text with the fixture dictionary, at the design's visible height.
struct property_fill : ::testing::Test {
    std::unique_ptr<tag_dictionary> dictionary = property_dictionary();
    memory_editor ed;
    inspector_state state;
    tag_attribute_lists lists;
    property_panel_model panel;
    std::int32_t position = 0;

    // Fills for `marked`, "|" marking the position.
    void fill(std::string_view marked) {
        marked_text t = doc(marked);
        ed.set_text(t.text);
        fill_at(static_cast<std::int32_t>(t.caret));
    }
    void fill_at(std::int32_t at) {
        position = at;
        fill_property_rows(panel, state, lists, editor_text_mirror(ed), *dictionary, position, 241);
    }
    const property_row& row(int r) const { return panel.rows.at(static_cast<std::size_t>(r)); }
};

}  // namespace dravik::testing

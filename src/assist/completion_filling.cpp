/*
 * Builds the completion items from the dictionary tables, copying the texts so that the items do
 * not depend on the tables afterwards. Names carry the table slot they came from, which later
 * leads to their explanation. Values are found by tag and attribute name instead, with a chooser
 * entry put in front when the attribute's class calls for one.
 */
#include "assist/completion_filling.h"

namespace dravik {
namespace {

// Guards the per-tag tables: a negative or too large tag number must not reach the casts to an
// unsigned index.
bool has_attribute_row(int tag) { return tag >= 0 && tag < attribute_tag_count; }

std::optional<completion_icon> icon_of(attribute_kind kind) {
    switch (kind) {
    case attribute_kind::uri: return completion_icon::uri;
    case attribute_kind::color: return completion_icon::color;
    case attribute_kind::other: return completion_icon::prop;
    case attribute_kind::event: return completion_icon::events;
    }
    // Reached by a kind that has no case above; attribute_item then offers nothing for that slot.
    return std::nullopt;
}

}  // namespace

std::vector<completion_item> tag_name_items(const tag_dictionary& dictionary) {
    std::vector<completion_item> items;
    for (int tag = 0; tag < tag_slot_count; ++tag) {
        const std::string& name = dictionary.tag_names[static_cast<std::size_t>(tag)];
        // An empty name ends the table, so names stored behind a gap are not listed.
        if (name.empty()) break;
        items.push_back({name, completion_icon::tag, tag});
    }
    return items;
}

std::optional<completion_item> attribute_item(const tag_dictionary& dictionary, int tag, int slot) {
    if (!has_attribute_row(tag) || slot < 0 || slot >= attribute_slot_count) return std::nullopt;
    const auto t = static_cast<std::size_t>(tag);
    const auto s = static_cast<std::size_t>(slot);
    const std::string& name = dictionary.tag_attribute_names[t][s];
    const std::optional<completion_icon> icon = icon_of(dictionary.tag_attribute_kinds[t][s]);
    if (name.empty() || !icon) return std::nullopt;
    return completion_item{name, *icon, slot};
}

std::vector<completion_item> attribute_name_items(const tag_dictionary& dictionary, int tag) {
    std::vector<completion_item> items;
    if (!has_attribute_row(tag)) return items;
    const auto& names = dictionary.tag_attribute_names[static_cast<std::size_t>(tag)];
    // Only an empty name ends the loop. A named slot without an icon is skipped and the loop goes
    // on, so list position and slot can differ: if slot 1 has no icon, the second item listed
    // carries slot 2.
    for (int slot = 0; slot < listed_attribute_slots && !names[static_cast<std::size_t>(slot)].empty(); ++slot) {
        if (auto item = attribute_item(dictionary, tag, slot)) items.push_back(std::move(*item));
    }
    return items;
}

std::string special_value_entry(attribute_classes& classes, const tag_dictionary& dictionary, int tag,
                                std::string_view attribute_name) {
    // Tested in this order, a later class replacing an earlier one.
    std::string entry;
    // All three tests run, and the last match stands: an attribute that is both an image and an
    // address ends up with the "<Browse Files>" entry.
    if (is_color_attribute(classes, dictionary, tag, attribute_name)) entry = choose_color_entry;
    if (is_image_attribute(classes, dictionary, tag, attribute_name)) entry = browse_images_entry;
    if (is_uri_attribute(classes, dictionary, tag, attribute_name)) entry = browse_files_entry;
    return entry;
}

// The pointer refers into `dictionary`, so it must not be used once the dictionary's value lists
// change or go away.
const attribute_value_list* find_value_list(const tag_dictionary& dictionary, int tag,
                                            std::string_view attribute_name) {
    if (!has_attribute_row(tag)) return nullptr;
    const auto& names = dictionary.tag_attribute_names[static_cast<std::size_t>(tag)];
    for (const attribute_value_list& list : dictionary.attribute_value_lists) {
        // The attribute index comes from the list's own data and is range-checked here before it
        // is used to index the names below.
        if (list.tag_index != tag || list.attribute_index < 0 || list.attribute_index >= attribute_slot_count) continue;
        if (equals_ignoring_case(names[static_cast<std::size_t>(list.attribute_index)], attribute_name)) return &list;
    }
    return nullptr;
}

std::vector<completion_item> attribute_value_items(attribute_classes& classes, const tag_dictionary& dictionary,
                                                   int tag, std::string_view attribute_name) {
    std::vector<completion_item> items;
    std::string special = special_value_entry(classes, dictionary, tag, attribute_name);
    // Values and the special entry have no explanation slot, hence -1. Either part may be missing,
    // so an attribute with neither gives an empty list.
    if (!special.empty()) items.push_back({std::move(special), completion_icon::none, -1});
    if (const attribute_value_list* list = find_value_list(dictionary, tag, attribute_name)) {
        for (const std::string& value : list->values) items.push_back({value, completion_icon::none, -1});
    }
    return items;
}

}  // namespace dravik

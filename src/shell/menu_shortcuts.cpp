#include "shell/menu_shortcuts.h"

#include <pugixml.hpp>

#include <map>
#include <string_view>

#include "shared/xml_routines.h"
#include "shell/whole_number.h"

namespace dravik {

namespace {

// The first entry of each caption among the entries that stand for menu items. Captions are
// compared as they are while iterating; no query is ever built from a caption.
std::map<std::string, pugi::xml_node, std::less<>> entries_by_caption(const pugi::xml_document& file) {
    std::map<std::string, pugi::xml_node, std::less<>> entries;
    for (pugi::xml_node entry : file.document_element().children("menuitem")) {
        if (std::string_view(entry.attribute("parent").value()).empty()) continue;
        entries.emplace(entry.attribute("caption").value(), entry);
    }
    return entries;
}

std::optional<int> number_of(const pugi::xml_node& entry, const char* name) {
    pugi::xml_attribute attribute = entry.attribute(name);
    if (!attribute) return std::nullopt;
    return whole_number<int>(attribute.value());
}

}  // namespace

void apply_menu_shortcuts(menu_bars& bars, const std::string& program_folder) {
    pugi::xml_document file;
    if (std::string error; !load_xml_file(file, program_folder + shortcut_file_name, error)) return;
    const auto entries = entries_by_caption(file);

    for (menu_bar_model* bar : bars.main_row()) {
        for (int position = 0; position < bar->count(); ++position) {
            const std::string& caption = bar->at(position).caption;
            // Shortcut files hold no caption with a double quote; such an item, a custom tag
            // with attributes say, keeps the shortcut it has.
            if (caption.find('"') != std::string::npos) continue;
            auto found = entries.find(caption);
            if (found == entries.end()) continue;
            if (std::optional<int> code = number_of(found->second, "keycode"); code && *code != bar->at(position).key_code)
                bar->set_key_code(position, *code);
            if (std::optional<int> mask = number_of(found->second, "keymask"); mask && *mask != bar->at(position).key_mask)
                bar->set_key_mask(position, *mask);
        }
    }
}

std::string shortcut_file_text(menu_bars& bars) {
    pugi::xml_document file;
    pugi::xml_node root = file.append_child("Menu1");
    // Laid out by text nodes of its own, so the options dialog writes it back byte for byte.
    const auto new_line = [&root](const char* indent) { root.append_child(pugi::node_pcdata).set_value(indent); };
    for (menu_bar_model* bar : bars.main_row()) {
        for (int position = 0; position < bar->count(); ++position) {
            const menu_item& item = bar->at(position);
            if (item.kind == menu_item_kind::separator || item.caption.empty()) continue;
            const int parent = bar->parent_position(position);
            new_line("\n  ");
            pugi::xml_node entry = root.append_child("menuitem");
            entry.append_attribute("parent") = parent < 0 ? "" : bar->at(parent).caption.c_str();
            entry.append_attribute("caption") = item.caption.c_str();
            entry.append_attribute("keycode") = item.key_code;
            entry.append_attribute("keymask") = item.key_mask;
        }
    }
    new_line("\n");
    return xml_file_text(file);
}

}  // namespace dravik

// The Shortcuts page's view of the shortcut copy: the menu headers and their commands in file
// order, the modifier and key choices it offers, and a command's stored shortcut. Entries are
// found by comparing parent and caption while iterating, so any caption can be reached.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct shortcut_choice {
    std::string_view text;
    int value;  // the modifier mask or the virtual-key code
};

// "Keymask:": the seven offered combinations (1 Shift, 2 Ctrl, 4 Alt added); all three
// together are not offered.
const std::vector<shortcut_choice>& keymask_choices();

// "Key:": the 54 offered keys with their virtual-key codes, the empty entry first.
const std::vector<shortcut_choice>& key_choices();

// The first position in `choices` holding `value`; none for a value the list does not offer
// or no value at all.
std::optional<int> choice_position(const std::vector<shortcut_choice>& choices, std::optional<int> value);

// The captions of the entries whose parent is `parent`, in file order, "" left out: the
// headers for parent "", a header's commands for its caption.
std::vector<std::string> shortcut_captions(const pugi::xml_document& copy, std::string_view parent);

struct stored_shortcut {
    std::optional<int> mask;  // none when missing or no whole number
    std::optional<int> code;
};

// The shortcut of the first entry with that parent and caption; none when there is no such entry.
std::optional<stored_shortcut> read_shortcut(const pugi::xml_document& copy, std::string_view parent,
                                             std::string_view caption);

// Writes what is given, as decimal text, into the first entry with that parent and caption; a
// value not given leaves its attribute as it is. False when there is no such entry.
bool store_shortcut(pugi::xml_document& copy, std::string_view parent, std::string_view caption,
                    const stored_shortcut& shortcut);

}  // namespace dravik

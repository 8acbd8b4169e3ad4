/*
 * Reads and edits menu shortcuts kept as attributes of `menuitem` elements in an XML document the
 * caller owns. Parent and caption together identify an entry, and reading and storing use the same
 * search, so both reach the same first match. A stored number turns into a list row through
 * choice_position, and a row's value can be written back as decimal text. The edits stay in the
 * document in memory; no file is touched here.
 */
#include "options/shortcuts_page.h"

#include "shell/whole_number.h"

namespace dravik {

namespace {

// As the file's readers match: a missing attribute equals no text, not even "".
bool holds(pugi::xml_node entry, const char* name, std::string_view text) {
    const pugi::xml_attribute attribute = entry.attribute(name);
    return attribute && text == attribute.value();
}

// Looks only at the root's direct children and stops at the first match, so a later duplicate is
// never reached. An empty document has a null root with no children, which also ends in the null
// node.
pugi::xml_node find_entry(const pugi::xml_document& copy, std::string_view parent, std::string_view caption) {
    for (pugi::xml_node entry : copy.document_element().children("menuitem"))
        if (holds(entry, "parent", parent) && holds(entry, "caption", caption)) return entry;
    return {};
}

std::optional<int> number_of(pugi::xml_node entry, const char* name) {
    const pugi::xml_attribute attribute = entry.attribute(name);
    return attribute ? whole_number<int>(attribute.value()) : std::nullopt;
}

// Adds the attribute when the entry lacks it. The entry itself must exist, which store_shortcut
// checks first.
void set_number(pugi::xml_node entry, const char* name, int value) {
    pugi::xml_attribute attribute = entry.attribute(name);
    if (!attribute) attribute = entry.append_attribute(name);
    attribute.set_value(std::to_string(value).c_str());
}

}  // namespace

// A row's position is not its mask: Shift has mask 1 but stands at position 3, so convert with
// choice_position.
const std::vector<shortcut_choice>& keymask_choices() {
    static const std::vector<shortcut_choice> choices{{"", 0},           {"Ctrl", 2},         {"Alt", 4},
                                                      {"Shift", 1},      {"Ctrl + Alt", 6},   {"Ctrl + Shift", 3},
                                                      {"Alt + Shift", 5}};
    return choices;
}

const std::vector<shortcut_choice>& key_choices() {
    // Digits and letters are their character codes, the function and arrow keys the keyboard's.
    static const std::vector<shortcut_choice> choices{
        {"", 0}, {"0", 48}, {"1", 49}, {"2", 50}, {"3", 51}, {"4", 52}, {"5", 53}, {"6", 54},
        {"7", 55}, {"8", 56}, {"9", 57}, {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69},
        {"F", 70}, {"G", 71}, {"H", 72}, {"I", 73}, {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77},
        {"N", 78}, {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82}, {"S", 83}, {"T", 84}, {"U", 85},
        {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90}, {"F1", 112}, {"F2", 113}, {"F3", 114},
        {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118}, {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122},
        {"F12", 123}, {"Right Arrow", 39}, {"Left Arrow", 37}, {"Up Arrow", 38}, {"Down Arrow", 40}, {"Space", 32},
    };
    return choices;
}

// Positions count from 0: code 65 ("A") gives 11 in key_choices(), after the empty entry and the
// ten digits, while mask 7 gives none in keymask_choices().
std::optional<int> choice_position(const std::vector<shortcut_choice>& choices, std::optional<int> value) {
    if (!value) return std::nullopt;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == *value) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<std::string> shortcut_captions(const pugi::xml_document& copy, std::string_view parent) {
    std::vector<std::string> captions;
    for (pugi::xml_node entry : copy.document_element().children("menuitem")) {
        // A missing caption reads as "" here, so the one emptiness test below drops both cases.
        // The view points into the document; emplace_back makes the copy that is returned.
        const std::string_view caption = entry.attribute("caption").value();
        if (holds(entry, "parent", parent) && !caption.empty()) captions.emplace_back(caption);
    }
    return captions;
}

std::optional<stored_shortcut> read_shortcut(const pugi::xml_document& copy, std::string_view parent,
                                             std::string_view caption) {
    const pugi::xml_node entry = find_entry(copy, parent, caption);
    if (!entry) return std::nullopt;
    return stored_shortcut{number_of(entry, "keymask"), number_of(entry, "keycode")};
}

bool store_shortcut(pugi::xml_document& copy, std::string_view parent, std::string_view caption,
                    const stored_shortcut& shortcut) {
    const pugi::xml_node entry = find_entry(copy, parent, caption);
    if (!entry) return false;
    // The node is a handle, so a const one still changes the caller's document. Mask 2 without a
    // code sets `keymask` to "2" and leaves `keycode` alone.
    if (shortcut.mask) set_number(entry, "keymask", *shortcut.mask);
    if (shortcut.code) set_number(entry, "keycode", *shortcut.code);
    return true;
}

}  // namespace dravik

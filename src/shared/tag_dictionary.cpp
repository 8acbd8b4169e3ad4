// Built-in tag names and closing tags, and the lookups by name.
#include "shared/tag_dictionary.h"

#include <algorithm>

namespace dravik {
namespace {

// Slots 0..92 are the elements in alphabetical order, 93 the comment opener and 94..96 the heads
// of the template-region comments.
constexpr std::array<std::string_view, builtin_tag_count> builtin_tag_names = {
    "a", "abbr", "acronym", "address", "applet", "area", "b", "base", "basefont", "bdo",
    "big", "blockquote", "body", "br", "button", "caption", "center", "cite", "code", "col",
    "colgroup", "dd", "del", "dfn", "dir", "div", "dl", "dt", "em", "fieldset",
    "font", "form", "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6",
    "head", "hr", "html", "i", "iframe", "ilayer", "img", "input", "ins", "isindex",
    "kbd", "label", "legend", "li", "link", "map", "menu", "meta", "noframes", "noscript",
    "object", "ol", "optgroup", "option", "p", "param", "plaintext", "pre", "q", "s",
    "samp", "script", "select", "small", "span", "strike", "strong", "style", "sub", "sup",
    "table", "tbody", "td", "textarea", "tfoot", "th", "thead", "title", "tr", "tt",
    "u", "ul", "var", "!--", "!--#template#editable#", "!--#template#repeated#",
    "!--#template#repeat_entry#",
};

// Elements that have no closing tag.
constexpr std::array<std::string_view, 13> empty_elements = {
    "area", "base", "basefont", "br", "col", "frame", "hr", "img", "input", "isindex",
    "link", "meta", "param",
};

int find_in_slots(const std::array<std::string, tag_slot_count>& slots, std::string_view text) {
    // Closing tags of elements such as "br" are empty strings, so an empty text would match the
    // first of them, slot 5 ("area"), instead of finding nothing.
    if (text.empty()) return no_tag;
    // The search runs upward, so when two slots hold the same text the lower number is returned.
    for (int i = 0; i < searched_tag_slot_count; ++i) {
        if (equals_ignoring_case(slots[static_cast<std::size_t>(i)], text)) return i;
    }
    // This number lies outside the slot range, so a caller must compare with no_tag before using
    // the result as an index.
    return no_tag;
}

}  // namespace

void tag_dictionary::fill_builtin_tags() {
    for (std::size_t i = 0; i < builtin_tag_names.size(); ++i) {
        std::string_view name = builtin_tag_names[i];
        tag_names[i] = std::string(name);
        // The index test keeps the comment entries from slot 93 on without a closing tag; they are
        // not in empty_elements, so "!--" would otherwise get "</!-->". Slot 80 ("table") gets
        // "</table>", while slot 13 ("br") gets an empty string.
        bool closes = i < element_tag_count &&
                      std::find(empty_elements.begin(), empty_elements.end(), name) == empty_elements.end();
        closing_tags[i] = closes ? "</" + std::string(name) + ">" : std::string();
    }
}

// Only names and closing tags are filled here; the attribute tables, value lists and explanations
// are still empty when the caller takes ownership.
std::unique_ptr<tag_dictionary> make_builtin_tag_dictionary() {
    auto dictionary = std::make_unique<tag_dictionary>();
    dictionary->fill_builtin_tags();
    return dictionary;
}

int tag_dictionary::findtag(std::string_view name) const {
    return find_in_slots(tag_names, name);
}

// Shares its numbering with findtag: with the built-in tags, "</TR>" gives 88, as "tr" does there,
// but "</br>" gives no_tag because that slot's closing tag is empty.
int tag_dictionary::findendtag(std::string_view closing_tag) const {
    return find_in_slots(closing_tags, closing_tag);
}

}  // namespace dravik

/*
 * Edits a custom-tag document in memory; writing it to disk is left to the caller. Entries are the
 * root's "customtag" children, and lookups, text changes and removals all go through
 * entry_with_count, so with duplicate counts they agree on the first one. Adding and removing also
 * handle the blank text between entries, so the file keeps its one-entry-per-line look.
 */
#include "options/custom_tags_page.h"

#include "shell/whole_number.h"

namespace dravik {

namespace {

std::optional<int> count_of(pugi::xml_node entry) { return whole_number<int>(entry.attribute("count").value()); }

pugi::xml_node entry_with_count(const pugi::xml_document& copy, int count) {
    // An entry whose count is no whole number gives an empty optional, which equals no int, so it
    // can be listed but never matched.
    for (pugi::xml_node entry : copy.document_element().children("customtag"))
        if (count_of(entry) == count) return entry;
    return {};
}

// The blanks and line breaks that lay the file out.
bool is_layout(pugi::xml_node node) {
    // A null node has another type and so is no layout, which lets callers pass a sibling that may
    // not exist.
    return node.type() == pugi::node_pcdata &&
           std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::vector<custom_tag_line> custom_tag_lines(const pugi::xml_document& copy) {
    std::vector<custom_tag_line> lines;
    for (pugi::xml_node entry : copy.document_element().children("customtag")) {
        std::string start = entry.attribute("start").value();
        if (!start.empty()) lines.push_back({std::move(start), count_of(entry)});
    }
    return lines;
}

std::optional<custom_tag_texts> custom_tag_with_count(const pugi::xml_document& copy, int count) {
    const pugi::xml_node entry = entry_with_count(copy, count);
    if (!entry) return std::nullopt;
    return custom_tag_texts{entry.attribute("start").value(), entry.attribute("end").value()};
}

bool set_custom_tag_text(pugi::xml_document& copy, int count, custom_tag_part part, const std::string& text) {
    pugi::xml_node entry = entry_with_count(copy, count);
    if (!entry) return false;
    const char* name = part == custom_tag_part::start ? "start" : "end";
    pugi::xml_attribute attribute = entry.attribute(name);
    if (!attribute) attribute = entry.append_attribute(name);
    return attribute.set_value(text.c_str());
}

std::optional<int> add_custom_tag(pugi::xml_document& copy) {
    pugi::xml_node root = copy.document_element();
    if (!root) return std::nullopt;
    int largest = 0;
    // Counts 2, 7 and "x" give 8. Starting from 0 means that negative counts alone still give 1.
    for (pugi::xml_node entry : root.children("customtag"))
        if (const std::optional<int> count = count_of(entry); count && *count > largest) largest = *count;

    // The new entry goes after the last one, on a line of its own indented like it.
    pugi::xml_node entry;
    const pugi::xml_node tail = root.last_child();
    // The last blank text is the line break before the root's closing tag; inserting ahead of it
    // keeps that tag on its own line.
    if (is_layout(tail)) {
        entry = root.insert_child_before("customtag", tail);
        const pugi::xml_node last = entry.previous_sibling("customtag");
        // Copies the blanks in front of the previous entry, so the new one gets the same line
        // break and indent.
        if (last && is_layout(last.previous_sibling())) root.insert_copy_before(last.previous_sibling(), entry);
    } else {
        entry = root.append_child("customtag");
    }
    entry.append_attribute("start") = "";
    entry.append_attribute("end") = "";
    entry.append_attribute("count") = largest + 1;
    return largest + 1;
}

bool remove_custom_tag(pugi::xml_document& copy, int count) {
    const pugi::xml_node entry = entry_with_count(copy, count);
    if (!entry) return false;
    pugi::xml_node root = copy.document_element();
    // Its line goes with it.
    if (is_layout(entry.previous_sibling())) root.remove_child(entry.previous_sibling());
    return root.remove_child(entry);
}

std::string strip_tag_brackets(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    // For "  <b> " first is 2 and the last non-blank 4, so 3 characters remain, and the result is
    // "b". Only one bracket goes from each side: "<<b>>" gives "<b>".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.starts_with('<')) text.remove_prefix(1);
    if (text.ends_with('>')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace dravik

#include "assist/script_members.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "shared/ascii_case.h"
#include "shared/xml_routines.h"

namespace dravik {
namespace {

// The rows of each built-in table that the list offers; window's ninth method and property are
// not offered. Rows are 1-based; {1, 0} offers none.
struct builtin_rows {
    std::string_view object_name;
    int last_method_row;
    int last_property_row;
};

constexpr std::array<builtin_rows, 12> builtin_objects{{
    {"document", 5, 16},
    {"location", 2, 8},
    {"window", 8, 8},
    {"frame", 9, 9},
    {"history", 1, 3},
    {"navigator", 1, 6},
    {"image", 0, 9},
    {"form", 2, 7},
    {"text", 3, 4},
    {"array", 3, 1},
    {"date", 21, 0},
    {"string", 20, 2},
}};

constexpr std::string_view script_file = "javascript_autocomplete.xml";
constexpr std::string_view type_map_file = "dom_with_more.xml";
constexpr std::string_view definition_folder = "dom_definition/";
constexpr std::string_view document_definition = "htmldocument.xml";

const builtin_rows* find_builtin(std::string_view word) {
    std::string name;
    for (char c : word)
        if (c != '\r' && c != '\n') name += ascii_lower(c);
    auto found = std::find_if(builtin_objects.begin(), builtin_objects.end(),
                              [&name](const builtin_rows& rows) { return rows.object_name == name; });
    return found == builtin_objects.end() ? nullptr : &*found;
}

// Explanations end their lines with CR LF, whatever the file held.
std::string with_crlf_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// The first element of `document` that `query` selects with $word bound to `word`. The word is
// never written into the query, so no text the user typed can change what the query means.
pugi::xml_node select_by_word(const pugi::xml_document& document, const char* query, std::string_view word) {
    pugi::xpath_variable_set variables;
    variables.set("word", std::string(word).c_str());
    const pugi::xpath_query compiled(query, &variables);
    return compiled.evaluate_node(document).node();
}

// The text of `node`'s first child element called `name`; nothing when there is none.
std::optional<std::string> child_text(pugi::xml_node node, const char* name) {
    pugi::xml_node child = node.child(name);
    if (!child) return std::nullopt;
    return xml_element_text(child);
}

void add_item(member_list_state& list, std::string item, std::string explanation) {
    list.items.push_back(std::move(item));
    list.member_explanations.push_back(with_crlf_line_ends(explanation));
}

// "Parameters: " with each parameter's name and type, then the return type and the description.
std::optional<std::string> method_explanation(pugi::xml_node method) {
    std::string text = "Parameters: ";
    for (pugi::xml_node param : method.child("parameters").children("param")) {
        pugi::xml_attribute name = param.attribute("name");
        pugi::xml_attribute type = param.attribute("type");
        if (!name || !type) return std::nullopt;
        text += std::string(name.value()) + " (type:" + type.value() + ")";
    }
    pugi::xml_attribute returns = method.child("returns").attribute("type");
    std::optional<std::string> description = child_text(method, "descr");
    if (!returns || !description) return std::nullopt;
    return text + "\r\nReturns: " + returns.value() + "\r\n" + *description;
}

// Lists the attributes and then the methods of a definition file. An entry that lacks a part its
// format requires ends the filling there, the entries before it staying listed; answers whether
// the whole file was listed.
bool fill_from_definition(const pugi::xml_document& definition, member_list_state& list) {
    list.items.clear();
    list.member_explanations.clear();
    for (const pugi::xpath_node& found : definition.select_nodes("//attribute")) {
        pugi::xml_attribute name = found.node().attribute("name");
        std::optional<std::string> description = child_text(found.node(), "descr");
        if (!name || !description) return false;
        add_item(list, name.value(), *description);
    }
    for (const pugi::xpath_node& found : definition.select_nodes("//method")) {
        pugi::xml_attribute name = found.node().attribute("name");
        std::optional<std::string> explanation = method_explanation(found.node());
        if (!name || !explanation) return false;
        add_item(list, name.value(), *explanation);
    }
    return true;
}

// A type from the type map names a file of the definition folder and nothing outside it.
bool is_definition_name(std::string_view type) {
    return !type.empty() && type.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos &&
           type != "." && type != "..";
}

}  // namespace

std::string reduce_member_chain_word(std::string_view word) {
    std::string reduced(word);
    if (std::size_t dot = reduced.rfind('.'); dot != std::string::npos) reduced.erase(0, dot + 1);
    for (auto [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
        std::size_t from = reduced.find(open);
        if (from == std::string::npos) continue;
        std::size_t to = reduced.find(close, from + 1);
        if (to != std::string::npos) reduced.erase(from, to - from + 1);
    }
    return reduced;
}

script_member_sources::script_member_sources(const js_member_tables& tables, std::string program_folder)
    : tables_(tables), configuration_folder_(std::move(program_folder) + "configuration/") {}

void script_member_sources::fill_members(std::string_view word, member_list_state& list) {
    autocomplete_javascript_builtin_members(word, list);
    autocomplete_javascript_object_members(word, list);
    autocomplete_dom_members(word, list);
}

void script_member_sources::autocomplete_javascript_builtin_members(std::string_view word,
                                                                    member_list_state& list) const {
    list.items.clear();
    list.explanation.clear();
    const builtin_rows* rows = find_builtin(word);
    if (!rows) return;
    const js_member_table* table = tables_.find(rows->object_name);
    if (!table) return;
    list.visible = true;
    // Whatever list came before, an item of this one is inserted as a member after the dot.
    list.autocomplete_mode = script_object_members_mode;
    for (int row = 1; row <= rows->last_method_row; ++row)
        list.items.emplace_back(table->member(row, js_member_column::methods));
    for (int row = 1; row <= rows->last_property_row; ++row)
        list.items.emplace_back(table->member(row, js_member_column::properties));
    list.focused = true;
}

void script_member_sources::autocomplete_javascript_object_members(std::string_view word,
                                                                   member_list_state& list) {
    // A double quote cannot stand in a script object's name: such a word names no object.
    if (word == "Global" || word.find('"') != std::string_view::npos) return;
    const pugi::xml_document* file = files_.load(configuration_folder_ + std::string(script_file));
    if (!file) return;
    pugi::xml_node object = select_by_word(*file, "//object[string(./name)=$word]", word);
    if (!object) return;

    list.items.clear();
    list.autocomplete_mode = script_object_members_mode;
    list.member_explanations.clear();
    for (const char* path : {"methods/method/name", "properties/property/name"}) {
        for (const pugi::xpath_node& name : object.select_nodes(path)) {
            pugi::xml_node member = name.node().parent();
            add_item(list, xml_element_text(name.node()), child_text(member, "tooltip").value_or(""));
        }
    }
    list.visible = true;
}

void script_member_sources::autocomplete_dom_members(std::string_view word, member_list_state& list) {
    std::string definition_path;
    if (word == "document") {
        list.autocomplete_mode = dom_members_mode;
        definition_path = configuration_folder_ + std::string(definition_folder) + std::string(document_definition);
    } else if (list.autocomplete_mode == dom_members_mode) {
        const std::string member = reduce_member_chain_word(word);
        if (member.find('"') != std::string::npos) return;
        const pugi::xml_document* type_map = files_.load(configuration_folder_ + std::string(type_map_file));
        if (!type_map) return;
        pugi::xml_node entry = select_by_word(*type_map, "//anod[string(./name)=$word]", member);
        std::optional<std::string> type = child_text(entry, "type");
        if (!entry || !type || !is_definition_name(*type)) return;
        definition_path = configuration_folder_ + std::string(definition_folder) + to_ascii_lower(*type) + ".xml";
    } else {
        return;
    }
    const pugi::xml_document* definition = files_.load(definition_path);
    if (!definition) return;
    if (fill_from_definition(*definition, list)) list.visible = true;
}

}  // namespace dravik

/*
 * Moves XML documents between disk and pugixml and offers small helpers for reading and adding
 * element text. Loading and saving depend on each other's options: the parser keeps the layout as
 * text nodes, and the writer adds no layout of its own. Failures come back as false with a reason
 * in `error`, not as exceptions of this code.
 */
#include "shared/xml_routines.h"

#include "shared/file_replace.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

// Whitespace text nodes are kept and CR LF is not folded to LF, so a file saved back differs
// from the one read only where it was changed.
constexpr unsigned xml_parse_options = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
// Raw output adds no indents or line breaks; the whitespace nodes kept by the parser already hold
// them, and formatting would double them.
constexpr unsigned xml_save_options = pugi::format_raw | pugi::format_no_declaration;

std::size_t line_at(const std::string& text, std::ptrdiff_t offset) {
    std::size_t end = offset < 0 ? 0 : std::min(text.size(), static_cast<std::size_t>(offset));
    std::size_t line = 1;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') ++line;
    return line;
}

class string_writer final : public pugi::xml_writer {
public:
    std::string bytes;
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }
};

class text_collector final : public pugi::xml_tree_walker {
public:
    std::string text;
    // Returning true keeps the walk going; false would end it at this node.
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
};

}  // namespace

bool load_xml_file(pugi::xml_document& document, const std::string& path, std::string& error) {
    document.reset();
    file_read_result read = read_whole_file(path);
    if (!read.ok) {
        error = read.error;
        return false;
    }
    // load_buffer parses a copy, so read.bytes is still unchanged when line_at counts in it.
    pugi::xml_parse_result parsed = document.load_buffer(read.bytes.data(), read.bytes.size(), xml_parse_options);
    if (!parsed) {
        // A failed parse can leave the nodes read so far, which the caller must not see.
        document.reset();
        error = std::string(parsed.description()) + " at line " + std::to_string(line_at(read.bytes, parsed.offset));
        return false;
    }
    return true;
}

std::string xml_file_text(const pugi::xml_document& document) {
    string_writer out;
    document.save(out, "", xml_save_options, pugi::encoding_utf8);
    return std::move(out.bytes);
}

bool save_xml_file(const pugi::xml_document& document, const std::string& path, std::string& error) {
    file_write_result written = write_file_replacing(path, xml_file_text(document));
    if (!written.ok) error = written.error;
    return written.ok;
}

std::string xml_element_text(pugi::xml_node element) {
    // pugixml's own walk needs no stack however deep the element nests.
    text_collector collector;
    element.traverse(collector);
    return collector.text;
}

std::string get_xml_node_text(pugi::xml_node node, const std::string& name, const std::string& default_text) {
    pugi::xml_node found = node.find_node([&name](pugi::xml_node candidate) {
        return candidate.type() == pugi::node_element && name == candidate.name();
    });
    // An element that is found but empty gives an empty string, not the default.
    return found ? xml_element_text(found) : default_text;
}

void append_xml_text_element(int indent, pugi::xml_node parent, const std::string& name, const std::string& text) {
    if (indent > 0) parent.append_child(pugi::node_pcdata).set_value(std::string(indent, ' ').c_str());
    parent.append_child(name.c_str()).append_child(pugi::node_pcdata).set_value(text.c_str());
    parent.append_child(pugi::node_pcdata).set_value("\r\n");
}

}  // namespace dravik

// The XML data files: loaded and saved whole through pugixml, whitespace text nodes and CR LF
// kept as they are, saved without an XML declaration so each file begins with its root element.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace dravik {

// Loads `path` into `document`, which is emptied first. On failure answers false, leaves the
// document empty and puts the reason (with the line it stopped at, when a parse failed) in `error`.
bool load_xml_file(pugi::xml_document& document, const std::string& path, std::string& error);

// Saves the whole document to `path` through a temporary file renamed over it, so a failure
// leaves the old file whole. Answers false with the reason in `error`.
bool save_xml_file(const pugi::xml_document& document, const std::string& path, std::string& error);

// The bytes save_xml_file writes for the document.
std::string xml_file_text(const pugi::xml_document& document);

// The text of an element: all its descendant text, in document order (XPath's string value).
std::string xml_element_text(pugi::xml_node element);

// The text of the first element called `name` below `node`, at any depth, in document order;
// `default_text` when there is none.
std::string get_xml_node_text(pugi::xml_node node, const std::string& name, const std::string& default_text);

// Appends to `parent` a text node of `indent` blanks, an element `name` holding `text`, and CR LF.
void append_xml_text_element(int indent, pugi::xml_node parent, const std::string& name, const std::string& text);

}  // namespace dravik

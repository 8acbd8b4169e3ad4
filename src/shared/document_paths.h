// The paths that follow from an open document's file name: the address written into it for a
// chosen file, and its folder. The caller hands over the fields of the document's record;
// `document_filename` is its full path, or a name without a folder for a document never saved.
#pragma once

#include <string>

namespace dravik {

// The address to write into the document for the file `path`: relative to the document's file
// when one exists, else the file's canonical address. Images and links follow the same rule.
std::string calculate_link_path(const std::string& document_filename, const std::string& path, bool is_image);

// The document's folder ending in "/"; "" for a document never saved.
std::string get_document_directory(const std::string& document_filename);

}  // namespace dravik

// The paths that follow from an open document's file name: the address written into it for a
// chosen file, its folder, and the name of its preview copy. The caller hands over the fields of
// the document's record; `document_filename` is its full path, or a name without a folder for a
// document never saved.
#pragma once

#include <string>

namespace dravik {

// The address to write into the document for the file `path`: relative to the document's file
// when one exists, else the file's canonical address. Images and links follow the same rule.
std::string calculate_link_path(const std::string& document_filename, const std::string& path, bool is_image);

// The document's folder ending in "/"; "" for a document never saved.
std::string get_document_directory(const std::string& document_filename);

// The path of the document's preview copy, stored into `temp_filename` (answered unchanged once
// set). Beside a saved document "temp.html", or the first free "temp<n>.html" from 1 when a file
// of that name exists, so a user's own file, the document itself included, is never taken;
// otherwise, and when the document's folder may not be written, "HVtemp<n>.html" in the program
// folder with the lowest free n from 0. No file is created here.
std::string get_preview_temp_filename(std::string& temp_filename, const std::string& document_filename,
                                      const std::string& program_folder);

}  // namespace dravik

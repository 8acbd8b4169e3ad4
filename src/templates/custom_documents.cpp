/*
 * Keeps the user's starting documents in two places that have to agree: the files in one folder
 * and the entries of an XML list. Adding a document creates the folder, finds a free name, copies
 * the file and only then writes the entry; when the entry fails, the copy is removed again.
 * Loading reads the list alone and does not look at the folder.
 */
#include "templates/custom_documents.h"

#include <pugixml.hpp>

#include <filesystem>
#include <system_error>

#include "shared/paths_and_urls.h"
#include "shared/xml_entry_writers.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace fs = std::filesystem;

std::string custom_documents_folder(const std::string& program_folder) {
    return add_trailing_backslash(program_folder) + "basic/custom/";
}

custom_documents_read load_custom_documents(const std::string& program_folder) {
    const std::string path = add_trailing_backslash(program_folder) + "custom_newdoc.xml";
    pugi::xml_document document;
    std::string error;
    // A file can load without an error and still have no root element; the error text is then
    // empty and the message gives its own reason.
    if (!load_xml_file(document, path, error) || !document.document_element())
        return {false, {}, "The list of custom documents " + path + " could not be read: " +
                               (error.empty() ? "it has no root element" : error)};
    custom_documents_read read{true, {}, ""};
    for (pugi::xml_node entry : document.document_element().children("Document"))
        read.documents.push_back({get_xml_node_text(entry, "name", ""), get_xml_node_text(entry, "filename", "")});
    return read;
}

std::string free_custom_path(const std::string& folder, const std::string& file_name) {
    std::string path = folder + file_name;
    // The status is that of a link itself, so a link whose target is gone still takes its name.
    // With "a.html" and "1a.html" present the answer is "2a.html".
    std::error_code error;
    // Each turn tries a name no earlier turn tried, and the folder holds finitely many files.
    for (long prefix = 1; fs::exists(fs::symlink_status(path, error)); ++prefix)
        path = folder + std::to_string(prefix) + file_name;
    return path;
}

std::string add_custom_document(prompts& ui, const std::string& program_folder, const std::string& name,
                                const std::string& chosen) {
    const std::string folder = custom_documents_folder(program_folder);
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string destination = free_custom_path(folder, get_filename_from_path(chosen));
    // With this option an existing destination is an error, so a file that took the name after the
    // search is not overwritten.
    if (!error) fs::copy_file(chosen, destination, fs::copy_options::none, error);
    if (error) {
        ui.show("The file " + chosen + " could not be copied to " + destination + ": " + error.message());
        return "";
    }
    if (!add_custom_newdoc_entry(ui, program_folder, name, destination)) {
        fs::remove(destination, error);
        return "";
    }
    return get_filename_from_path(destination);
}

}  // namespace dravik

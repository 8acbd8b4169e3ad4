/*
 * Adds one entry to an XML list file by loading the file, appending to its root element and
 * writing it back whole. Each public function supplies the path, the root name for a new file and
 * a lambda that builds the entry; append_to_list_file does the loading, the saving and the
 * reporting through `ui`. No document is kept between calls, so each call starts from what is on
 * disk.
 */
#include "shared/xml_entry_writers.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "shared/paths_and_urls.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace {

bool is_missing(const std::string& path) {
    // Only ENOENT counts as missing. After another stat failure, such as a denied folder, the
    // caller tries to load the file and stops on error, instead of starting a new document that
    // would replace the existing one.
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// Loads `path` (or starts it with `root_name` when it does not exist), lets `append` add to the
// root element and saves the file whole.
bool append_to_list_file(prompts& ui, const std::string& path, const char* root_name,
                         const std::function<void(pugi::xml_node)>& append) {
    pugi::xml_document document;
    std::string error;
    if (is_missing(path)) {
        // The line break inside the new root puts the first entry on its own line.
        document.append_child(root_name).append_child(pugi::node_pcdata).set_value("\r\n");
    } else if (!load_xml_file(document, path, error)) {
        ui.show("The file " + path + " could not be read, so nothing was added to it: " + error);
        return false;
    }
    append(document.document_element());
    if (!save_xml_file(document, path, error)) {
        ui.show("The file " + path + " could not be saved: " + error);
        return false;
    }
    return true;
}

}  // namespace

bool add_custom_newdoc_entry(prompts& ui, const std::string& program_folder, const std::string& name,
                             const std::string& chosen_file) {
    return append_to_list_file(ui, add_trailing_backslash(program_folder) + "custom_newdoc.xml", "CustomDocuments",
                               [&](pugi::xml_node root) {
                                   pugi::xml_node entry = root.append_child("Document");
                                   // Ends the line of the start tag; each child below then brings
                                   // its own indent and line break.
                                   entry.append_child(pugi::node_pcdata).set_value("\r\n");
                                   append_xml_text_element(4, entry, "name", name);
                                   append_xml_text_element(4, entry, "filename", get_filename_from_path(chosen_file));
                               });
}

bool add_list_bullet_entry(prompts& ui, const std::string& program_folder, const std::string& caption,
                           const std::string& file_name) {
    return append_to_list_file(ui, add_trailing_backslash(program_folder) + "configuration/listwiz.xml", "Bullets",
                               [&](pugi::xml_node root) {
                                   pugi::xml_node entry = root.append_child("Bullet");
                                   entry.append_attribute("Caption").set_value(caption.c_str());
                                   entry.append_attribute("Filename").set_value(file_name.c_str());
                               });
}

}  // namespace dravik

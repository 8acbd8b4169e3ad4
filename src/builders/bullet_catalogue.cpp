/*
 * Reads the list of stock bullet images from an XML file and turns an entry's stored file name
 * into a usable path. Loading keeps the names as written; `bullet_image_path` puts in the program
 * folder later, when a path is needed.
 */
#include "builders/bullet_catalogue.h"

#include "shared/paths_and_urls.h"
#include "shared/xml_routines.h"

namespace dravik {

bullet_catalogue load_bullet_list(const std::string& program_folder) {
    bullet_catalogue catalogue;
    const std::string path = add_trailing_backslash(program_folder) + "configuration/listwiz.xml";
    pugi::xml_document document;
    if (!load_xml_file(document, path, catalogue.error)) {
        // The loader has put its reason in `error`; the path goes before it so the message tells
        // which file failed.
        catalogue.error = path + ": " + catalogue.error;
        return catalogue;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        catalogue.error = path + ": the file holds no root element";
        return catalogue;
    }
    for (const pugi::xml_node bullet : root.children("Bullet")) {
        const pugi::xml_attribute caption = bullet.attribute("Caption");
        const pugi::xml_attribute filename = bullet.attribute("Filename");
        // Tests that both attributes are present, not that they hold text: Caption="" still makes
        // an entry.
        if (caption && filename) catalogue.entries.push_back({caption.value(), filename.value()});
    }
    return catalogue;
}

std::string bullet_image_path(std::string_view filename, std::string_view program_folder) {
    std::string_view folder = program_folder;
    // One trailing "/" goes, since the text after the marker normally brings its own: "/opt/app/"
    // and "APP_PATH/a.gif" give "/opt/app/a.gif". The size test keeps the root folder "/" from
    // becoming empty.
    if (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    constexpr std::string_view marker = "APP_PATH";
    std::string path;
    std::size_t from = 0;
    // The search runs over `filename` and never over the path being built, so a folder whose own
    // name contains "APP_PATH" is not replaced again.
    for (std::size_t at = filename.find(marker); at != std::string_view::npos; at = filename.find(marker, from)) {
        path.append(filename.substr(from, at - from));
        path.append(folder);
        from = at + marker.size();
    }
    path.append(filename.substr(from));
    return path;
}

}  // namespace dravik

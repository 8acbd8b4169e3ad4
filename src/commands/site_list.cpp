#include "commands/site_list.h"

#include <filesystem>
#include <system_error>

#include "shared/xml_routines.h"

namespace dravik {

site_folder_lookup site_folder_of_page(const std::string& sites_file, std::string_view page_folder) {
    std::error_code ignored;
    if (!std::filesystem::exists(sites_file, ignored)) return {};
    pugi::xml_document sites;
    std::string error;
    if (!load_xml_file(sites, sites_file, error)) return {"", "The site list " + sites_file + " could not be read: " + error};
    for (pugi::xml_node site : sites.first_child().children("Site")) {
        std::string folder = get_xml_node_text(site, "Folder", "");
        if (page_folder.find(folder) != std::string_view::npos) return {std::move(folder), ""};
    }
    return {};
}

}  // namespace dravik

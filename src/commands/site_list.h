// The program folder's site list (`sites.xml`, read only): which listed site a page belongs to.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

struct site_folder_lookup {
    std::string folder;  // "" when no listed site holds the page
    std::string error;   // why the list could not be read; "" when it could, or is missing
};

// The `Folder` text of the first `Site` of `sites_file` whose folder text occurs in `page_folder`
// (letter case counting). A missing list holds no site.
site_folder_lookup site_folder_of_page(const std::string& sites_file, std::string_view page_folder);

}  // namespace dravik

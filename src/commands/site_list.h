// The program folder's site list (`sites.xml`, read only): which listed site a page belongs to.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

struct site_folder_lookup {
    std::string folder;  // "" when no listed site holds the page, or the site is refused
    std::string error;   // why the list could not be read or the site is refused; "" otherwise
};

// The `Folder` text of the `Site` of `sites_file` whose folder holds `page_folder`: both resolved
// (".", "..", links), the page's path starts with the site's at a folder boundary, so "site-old"
// holds nothing of "site". Of several, the longest folder wins. A site whose folder is the file
// system's root or `home_folder` is refused with a message, since an update would walk far more
// than a site. A missing list holds no site.
site_folder_lookup site_folder_of_page(const std::string& sites_file, std::string_view page_folder,
                                       std::string_view home_folder);

}  // namespace dravik

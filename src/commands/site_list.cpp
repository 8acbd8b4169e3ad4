/*
 * Finds the listed site folder that a page lies in. Site folders and the page folder go through
 * the same resolving step, so they can be compared element by element, while the answer keeps the
 * folder text as the list writes it.
 */
#include "commands/site_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shared/xml_routines.h"

namespace dravik {

namespace {

namespace fs = std::filesystem;

// The path made absolute, resolved as far as it exists, without a trailing separator.
fs::path resolved(std::string_view text) {
    std::error_code ignored;
    fs::path path = fs::weakly_canonical(fs::absolute(fs::path(text), ignored), ignored);
    // A trailing separator leaves an empty last element, which would match no folder name in a
    // page's path. The root has no relative part and stays as it is.
    if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
    return path;
}

// A folder also holds itself, as its elements run out without a mismatch.
bool holds(const fs::path& folder, const fs::path& inside) {
    return std::mismatch(folder.begin(), folder.end(), inside.begin(), inside.end()).first == folder.end();
}

}  // namespace

site_folder_lookup site_folder_of_page(const std::string& sites_file, std::string_view page_folder,
                                       std::string_view home_folder) {
    std::error_code ignored;
    if (!fs::exists(sites_file, ignored)) return {};
    pugi::xml_document sites;
    std::string error;
    if (!load_xml_file(sites, sites_file, error)) return {"", "The site list " + sites_file + " could not be read: " + error};
    const fs::path page = resolved(page_folder);
    std::string best_text;
    fs::path best;
    for (pugi::xml_node site : sites.first_child().children("Site")) {
        std::string folder = get_xml_node_text(site, "Folder", "");
        if (folder.empty()) continue;
        const fs::path candidate = resolved(folder);
        if (!holds(candidate, page)) continue;
        // Depth is counted in path elements, not characters: "/a/b/c" has 4 and beats "/a/b" with
        // 3. On a tie the earlier entry stays.
        if (best_text.empty() || std::distance(candidate.begin(), candidate.end()) > std::distance(best.begin(), best.end())) {
            best = candidate;
            best_text = std::move(folder);
        }
    }
    if (best_text.empty()) return {};
    // Only the winner is tested, so a deeper site inside the home folder is accepted even when the
    // home folder is listed too.
    if (best == best.root_path())
        return {"", "The site folder " + best_text + " is the root of the file system: its pages are not updated."};
    if (!home_folder.empty() && best == resolved(home_folder))
        return {"", "The site folder " + best_text + " is your home folder: its pages are not updated."};
    return {std::move(best_text), ""};
}

}  // namespace dravik

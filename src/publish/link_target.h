// What a collected link points at, and so how it is checked: an address on a web server, a file
// beside the page it came from, or nothing that can be checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct link_target {
    enum class kind { web, local_file, not_checked } what = kind::not_checked;
    // The absolute http or https address, or the local file's path.
    std::string address;
    bool operator==(const link_target&) const = default;
};

// Where a relative link is resolved. `base_url` is the Project Base URL as typed ("" when none;
// without a scheme it is taken as http); `page` is the page the link came from: a local file's
// path, or the web address of a fetched page.
struct link_bases {
    std::string base_url;
    std::string page;
    // The local folder the Project Base URL stands for (the site's root): a local page's address
    // is the base followed by the page's path below it. "" for the page's own folder.
    std::string site_root;
};

// The deepest folder that holds every one of `pages` (local paths): the site root of a run.
std::string common_folder(const std::vector<std::string>& pages);

// http and https links as they stand; other schemes ("mailto:", "javascript:") and links within
// the page ("#top") are not checked; a relative link is resolved against the Project Base URL
// when one is typed, else against the page: a fetched page's address, or a local page's folder,
// where the query and fragment are dropped and percent-escapes decoded to name the file. The
// Project Base URL is the address of the site's root folder (a final "/" is implied), so a local
// page in a subfolder resolves its links against the base followed by that subfolder. A local
// page's link from the site root ("/images/a.gif") is not checked without a Project Base URL.
link_target resolve_link(std::string_view link, const link_bases& bases);

}  // namespace dravik

/*
 * Gathers links from a list of files or from one fetched web page, and splits a file choice into
 * paths. Both gathering functions load text through `read` and pass it to get_res_links with the
 * caller's parse state. The web path downloads, reads, collects and then works out the base
 * address; a failure on the way returns with fetch_error set and no links.
 */
#include "publish/link_sources.h"

#include <QTemporaryDir>

#include "platform/url_download.h"
#include "publish/link_collection.h"
#include "shared/paths_and_urls.h"
#include "shared/url_components.h"

namespace dravik {

collected_links collect_file_links(const std::vector<std::string>& files, const page_file_reader& read,
                                   tag_attribute_lists& lists, const tag_dictionary& dictionary) {
    collected_links collected;
    for (const std::string& file : files) {
        const file_read_result page = read(file);
        if (!page.ok) {
            // One unreadable file is noted and the others are still collected.
            collected.unreadable_files.push_back(file);
            continue;
        }
        get_res_links(collected.links, lists, dictionary, page.bytes, file);
    }
    return collected;
}

std::string web_page_address(const std::string& typed) {
    const std::string address = typed_web_address(typed);
    return address.starts_with("http://") || address.starts_with("https://") ? address : "http://" + address;
}

collected_links collect_web_page_links(const std::string& address, const page_file_reader& read,
                                       tag_attribute_lists& lists, const tag_dictionary& dictionary,
                                       std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel) {
    collected_links collected;
    // Must live until the page has been read, since its removal deletes the downloaded file.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        collected.fetch_error = "No scratch folder for the page: " + scratch.errorString().toStdString();
        return collected;
    }
    const std::string file = scratch.path().toStdString() + "/fetched_page.html";
    const download_result fetched = download_url_to_file(address, file, time_limit, cancel);
    if (!fetched.ok) {
        collected.fetch_error = fetched.error;
        collected.fetch_cancelled = fetched.cancelled;
        return collected;
    }
    const file_read_result page = read(file);
    if (!page.ok) {
        collected.fetch_error = page.error;
        return collected;
    }
    // The scratch file is soon gone, so the links carry the marker name, for which jump_to_link
    // answers no_file.
    get_res_links(collected.links, lists, dictionary, page.bytes, web_server_link_file);
    // Starts from the address the download reports as final, not the one asked for, so relative
    // links follow a redirect.
    collected.page_address = page_base_address(lists, dictionary, page.bytes, fetched.final_address);
    return collected;
}

}  // namespace dravik

namespace dravik {

std::vector<std::string> chosen_file_paths(const std::string& answer) {
    std::vector<std::string> parts;
    // Reaching the end exactly still allows one more pass, which finds no NUL, adds no part and
    // ends the loop.
    for (std::size_t at = 0; at <= answer.size();) {
        std::size_t nul = answer.find('\0', at);
        if (nul == std::string::npos) nul = answer.size();
        // Empty parts are dropped, so closing NULs add nothing.
        if (nul > at) parts.push_back(answer.substr(at, nul - at));
        at = nul + 1;
    }
    // A lone part is already a full path, and an empty answer gives an empty list. With more, the
    // first is the folder: "C:\site", "a.htm" and "b.htm" give C:\site\a.htm and C:\site\b.htm.
    if (parts.size() < 2) return parts;
    std::vector<std::string> paths;
    const std::string folder = add_trailing_backslash(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
    return paths;
}

}  // namespace dravik

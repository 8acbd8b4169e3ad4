// The links a run collects, as five parallel lists: entry i of each belongs to link number i + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravik {

// The error state of a link no connection has failed on yet.
inline constexpr const char* link_not_checked_state = "Not Checked yet";
// The file name of links collected from a page fetched from a web server.
inline constexpr const char* web_server_link_file = "WEBSERVER";

struct link_lists {
    std::vector<std::string> link_urls;             // as written, quotes removed
    std::vector<std::int32_t> link_retry_counts;    // fetches again after an error
    std::vector<std::string> link_error_states;     // "Error: ..." while the link was not reached
    std::vector<std::int64_t> link_positions;       // 1-based position of the tag's "<"
    std::vector<std::string> link_files;            // the listed file, or web_server_link_file

    std::size_t size() const { return link_urls.size(); }
    void append(std::string url, std::int64_t position, const std::string& file) {
        link_urls.push_back(std::move(url));
        link_retry_counts.push_back(0);
        link_error_states.emplace_back(link_not_checked_state);
        link_positions.push_back(position);
        link_files.push_back(file);
    }
};

}  // namespace dravik

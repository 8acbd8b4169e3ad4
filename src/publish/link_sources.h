// Where a run's links come from: the listed local files, or one page fetched from a web address.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "publish/link_lists.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"
#include "shared/text_files.h"

namespace dravik {

// Reads a page file as the editor opens it, so that link positions are caret offsets there.
using page_file_reader = std::function<file_read_result(const std::string& path)>;

// How long the fetch of a page may take, connection included.
inline constexpr std::chrono::seconds web_page_time_limit{30};

struct collected_links {
    link_lists links;
    // Listed files that could not be read (they give no links and are never created).
    std::vector<std::string> unreadable_files;
    // Why the page could not be fetched; "" when it was, or for listed files.
    std::string fetch_error;
    bool fetch_cancelled = false;
    // What a fetched page's relative links resolve against: its <base href>, else the address
    // its redirects led to.
    std::string page_address;
};

// The links of every file in `files`, in list order.
collected_links collect_file_links(const std::vector<std::string>& files, const page_file_reader& read,
                                   tag_attribute_lists& lists, const tag_dictionary& dictionary);

// The address a typed web address is fetched from: "http://" in front unless it begins with
// "http://" or "https://".
std::string web_page_address(const std::string& typed);

// The links of the page at `address`, each filed under web_server_link_file. The page goes
// through a scratch file of its own, removed afterwards, and may bring at most
// web_page_size_limit bytes. `cancel`, when given, turning true stops the fetch within a tenth of
// a second. Safe on any thread with `lists` of its own.
collected_links collect_web_page_links(const std::string& address, const page_file_reader& read,
                                       tag_attribute_lists& lists, const tag_dictionary& dictionary,
                                       std::chrono::milliseconds time_limit = web_page_time_limit,
                                       const std::atomic<bool>* cancel = nullptr);

}  // namespace dravik

namespace dravik {

// The files of an open dialog's answer with several files allowed: one part is a full path;
// with more, the first part is the folder of all the others. Empty parts name nothing.
std::vector<std::string> chosen_file_paths(const std::string& answer);

}  // namespace dravik

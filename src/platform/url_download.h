// Fetching the resource at an Internet address into a file, as the editor's web open needs it:
// one synchronous transfer that always ends within its time limit.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace dravik {

struct download_result {
    bool ok = false;
    std::string error;  // what went wrong, in the transfer library's words; "" when ok
};

// Fetches `url` (http, https, ftp or ftps; an address without a scheme is taken as http) into the
// file `path`, created or replaced. Redirections are followed; an answer that reports an error
// (such as "404 Not Found") is a failure, not a page. The transfer, the connection included, is
// given up after `time_limit`. On failure `path` may hold part of the answer: callers download
// into a scratch file of their own. `cancel`, when given, turning true stops the transfer within a
// tenth of a second ("Cancelled.").
download_result download_url_to_file(const std::string& url, const std::string& path,
                                     std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel = nullptr);

}  // namespace dravik

// Fetching the resource at an Internet address into a file, as the editor's web open needs it:
// one synchronous transfer that always ends within its time limit.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace dravik {

// The most a fetched page may bring: a server that streams without end is stopped there.
inline constexpr std::uint64_t web_page_size_limit = 50ULL << 20;

struct download_result {
    bool ok = false;
    bool cancelled = false;
    std::string error;  // what went wrong, in the program's words with the cause; "" when ok
    // Where the redirects led: the address the page's relative links are resolved against.
    std::string final_address;
    // The charset the answer's Content-Type names, as it names it; "" when it names none.
    std::string charset;
    // The media type it names, lower case ("text/css"); "" when it names none.
    std::string media_type;
};

// Fetches the web page at `url` (http or https; an address without a scheme is taken as http)
// into the file `path`, created or replaced. Redirections are followed to http and https
// addresses only; an answer that reports an error (such as "404 Not Found"), a redirect that names
// no new address, and an answer whose Content-Type is no text (a picture, an archive) are failures,
// not pages. One whose type names no kind ("application/octet-stream") is a failure when its first
// bytes are no text, as browsers tell them. A body the server encoded (gzip, deflate) is decoded,
// and `size_limit` holds for the decoded bytes. The transfer is given up once no data has come for
// `time_limit` (the connection included), and once it has taken twenty times that. On failure
// `path` may hold part of the answer: callers download into a scratch file of their own.
// `cancel`, when given, turning true stops the transfer within a tenth of a second ("Cancelled.").
download_result download_url_to_file(const std::string& url, const std::string& path,
                                     std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel = nullptr,
                                     std::uint64_t size_limit = web_page_size_limit);

}  // namespace dravik

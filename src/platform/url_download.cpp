#include "platform/url_download.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/curl_perform.h"

namespace dravik {

namespace {

download_result failure(std::string error) { return {false, false, std::move(error), {}}; }

}  // namespace

download_result download_url_to_file(const std::string& url, const std::string& path,
                                     std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel,
                                     std::uint64_t size_limit) {
    curl_ptr handle(curl_easy_init());
    if (!handle) return failure("The transfer library could not be started.");
    file_ptr file(std::fopen(path.c_str(), "wb"));
    if (!file) return failure(path + ": " + std::strerror(errno));

    CURL* h = handle.get();
    const long limit = static_cast<long>(time_limit.count() > 0 ? time_limit.count() : 1);
    bounded_sink sink;
    sink.file = file.get();
    sink.cap = size_limit;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limit);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limit);
    // A declared size over the limit ends the transfer before any byte of it.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(size_limit, INT64_MAX)));
    // Signals would reach the whole program; the time limit works without them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_to_sink);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = perform_while(h, [cancel] { return !cancel || !cancel->load(); });
    const bool flushed = std::fflush(file.get()) == 0;
    if (code == CURLE_ABORTED_BY_CALLBACK) return {false, true, "Cancelled.", {}};
    if (code == CURLE_FILESIZE_EXCEEDED) return failure("It is larger than the limit of " + size_text(size_limit) + ".");
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_HTTP_RETURNED_ERROR) return failure("The server answered " + std::to_string(status) + ".");
    if (code != CURLE_OK) return failure(transfer_failure_text(h, code, &sink));
    if (!flushed || std::ferror(file.get())) return failure(path + ": " + std::strerror(errno));
    // Only a redirect without a Location header stops on a 3xx: its body is no page.
    if (status >= 300 && status < 400) return failure(std::to_string(status) + " redirect without a new address");
    download_result done{true, false, "", url};
    const char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) done.final_address = effective;
    return done;
}

}  // namespace dravik

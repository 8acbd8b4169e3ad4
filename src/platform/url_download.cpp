#include "platform/url_download.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/curl_perform.h"

namespace dravik {

namespace {

download_result failure(std::string error) { return {false, std::move(error)}; }

}  // namespace

download_result download_url_to_file(const std::string& url, const std::string& path,
                                     std::chrono::milliseconds time_limit, const std::atomic<bool>* cancel) {
    curl_ptr handle(curl_easy_init());
    if (!handle) return failure("The transfer library could not be started.");
    file_ptr file(std::fopen(path.c_str(), "wb"));
    if (!file) return failure(path + ": " + std::strerror(errno));

    char message[CURL_ERROR_SIZE] = "";
    CURL* h = handle.get();
    const long limit = static_cast<long>(time_limit.count() > 0 ? time_limit.count() : 1);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limit);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limit);
    // Signals would reach the whole program; the time limit works without them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_to_file);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, file.get());

    const CURLcode code = perform_while(h, [cancel] { return !cancel || !cancel->load(); });
    const bool flushed = std::fflush(file.get()) == 0;
    if (code == CURLE_ABORTED_BY_CALLBACK) return failure("Cancelled.");
    if (code != CURLE_OK) return failure(message[0] ? message : curl_easy_strerror(code));
    if (!flushed || std::ferror(file.get())) return failure(path + ": " + std::strerror(errno));
    return {true, ""};
}

}  // namespace dravik

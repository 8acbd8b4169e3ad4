// Running one libcurl transfer so that a request to stop is seen within a tenth of a second,
// whatever the network does: a transfer waiting on a silent server wakes that often to ask.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace dravik {

// Owners for libcurl's handles and lists and for the file a transfer writes into.
struct curl_cleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct multi_cleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct slist_cleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct url_cleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using curl_ptr = std::unique_ptr<CURL, curl_cleanup>;
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// libcurl's limits in whole seconds; a limit under a second still gives the transfer one.
long whole_seconds(std::chrono::milliseconds limit);

// A CURLOPT_WRITEFUNCTION that writes into the std::FILE* given as its data.
std::size_t write_to_file(char* data, std::size_t size, std::size_t count, void* file);

// Runs `easy` through `multi` (which keeps its connections for the next transfer) until it ends
// or `go_on` answers false, which is asked at least every 100 ms; a stopped transfer answers
// CURLE_ABORTED_BY_CALLBACK, as one stopped by a progress callback does.
CURLcode perform_while(CURLM* multi, CURL* easy, const std::function<bool()>& go_on);

// The same for a transfer of its own, without connections kept.
CURLcode perform_while(CURL* easy, const std::function<bool()>& go_on);

}  // namespace dravik

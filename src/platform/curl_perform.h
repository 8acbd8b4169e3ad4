// Running one libcurl transfer so that a request to stop is seen within a tenth of a second,
// whatever the network does: a transfer waiting on a silent server wakes that often to ask.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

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

// Where a transfer's bytes go, with a cap on how many it may bring: a server that streams without
// end is stopped at `cap`, and a failed write keeps its own reason ("No space left on device").
struct bounded_sink {
    std::FILE* file = nullptr;      // written when set
    std::string* text = nullptr;    // appended to otherwise
    std::uint64_t cap = UINT64_MAX;
    std::uint64_t received = 0;
    bool over_cap = false;
    int write_errno = 0;
};

// A CURLOPT_WRITEFUNCTION over the bounded_sink given as its data.
std::size_t write_to_sink(char* data, std::size_t size, std::size_t count, void* sink);

// "64 MB", "500 KB" or "300 bytes": a limit as a message names it.
std::string size_text(std::uint64_t bytes);

// Why a transfer failed, from its own result: the write's reason when a write failed, else the
// library's text for `code` with the system's reason for a failed connection. libcurl's error
// buffer is never read: it keeps the first message of a transfer, which may be a harmless one.
std::string transfer_failure_text(CURL* easy, CURLcode code, const bounded_sink* sink = nullptr);

// Runs `easy` through `multi` (which keeps its connections for the next transfer) until it ends
// or `go_on` answers false, which is asked at least every 100 ms; a stopped transfer answers
// CURLE_ABORTED_BY_CALLBACK, as one stopped by a progress callback does. `kept`, when given, is
// told the socket of the connection `multi` keeps from this transfer (CURL_SOCKET_BAD for none):
// one a transfer left unfinished may still owe it an answer.
CURLcode perform_while(CURLM* multi, CURL* easy, const std::function<bool()>& go_on, curl_socket_t* kept = nullptr);

// The same for a transfer of its own, without connections kept.
CURLcode perform_while(CURL* easy, const std::function<bool()>& go_on);

}  // namespace dravik

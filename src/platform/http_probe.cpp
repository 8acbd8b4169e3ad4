#include "platform/http_probe.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/curl_perform.h"

namespace dravik {

namespace {

struct reading {
    std::string status_line;
    bool headers_done = false;
};

// Keeps the last status line (a "100 Continue" comes before the real one) and notes the end of
// the headers.
std::size_t read_header(char* data, std::size_t size, std::size_t count, void* state) {
    auto& read = *static_cast<reading*>(state);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.starts_with("HTTP/")) {
        read.status_line = line;
        read.headers_done = false;
    } else if (line.empty()) {
        read.headers_done = true;
    }
    return size * count;
}

// The body is not needed: the first piece of it ends the transfer.
std::size_t refuse_body(char*, std::size_t, std::size_t, void*) { return 0; }

// "HTTP/1.1 404 Not Found" gives "Not Found".
std::string reason_of(const std::string& status_line) {
    const std::size_t code = status_line.find(' ');
    if (code == std::string::npos) return {};
    const std::size_t phrase = status_line.find(' ', code + 1);
    return phrase == std::string::npos ? std::string() : status_line.substr(phrase + 1);
}

}  // namespace

http_probe_answer probe_http(const std::string& url, const http_probe_limits& limits, const std::atomic<bool>& cancel) {
    http_probe_answer answer;
    curl_ptr handle(curl_easy_init());
    if (!handle) {
        answer.error = "The transfer library could not be started.";
        return answer;
    }
    CURL* h = handle.get();
    char message[CURL_ERROR_SIZE] = "";
    reading read;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, whole_seconds(limits.silence));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, read_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &read);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, refuse_body);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Mozilla/5.0 (X11; Linux x86_64) link check");

    const CURLcode code = perform_while(h, [&cancel] { return !cancel.load(); });
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // A body refused after the headers is the planned end of an answer.
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && status > 0)) {
        answer.result = http_probe_answer::outcome::answered;
        answer.status = static_cast<int>(status);
        answer.reason = reason_of(read.status_line);
        const char* text = nullptr;
        if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &text) == CURLE_OK && text) answer.location = text;
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &text) == CURLE_OK && text) answer.content_type = text;
        return answer;
    }
    answer.error = message[0] ? message : curl_easy_strerror(code);
    using outcome = http_probe_answer::outcome;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: answer.result = outcome::no_answer; break;
        case CURLE_GOT_NOTHING: answer.result = outcome::no_answer; break;
        case CURLE_COULDNT_CONNECT: answer.result = outcome::refused; break;
        case CURLE_COULDNT_RESOLVE_HOST: answer.result = outcome::no_host; break;
        case CURLE_PEER_FAILED_VERIFICATION: answer.result = outcome::untrusted; break;
        case CURLE_ABORTED_BY_CALLBACK: answer.result = outcome::cancelled; break;
        default: answer.result = outcome::failed; break;
    }
    return answer;
}

}  // namespace dravik

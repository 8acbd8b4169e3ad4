#include "platform/http_probe.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/curl_perform.h"

namespace dravik {

namespace {

struct reading {
    std::string status_line;
    std::string location;
    std::string content_type;
    bool headers_done = false;
};

// The value of header `line` when it is the header `name` (any case), trimmed; nullopt otherwise.
std::optional<std::string> header_value(const std::string& line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((line[i] | 0x20) != name[i]) return std::nullopt;
    }
    const std::size_t first = line.find_first_not_of(" \t", name.size() + 1);
    if (first == std::string::npos) return std::string();
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Keeps the last status line (a "100 Continue" comes before the real one) and the headers a
// check needs, read here rather than asked of libcurl afterwards: the transfer is ended at the
// first byte of the body, and libcurl then reports no redirect target.
std::size_t read_header(char* data, std::size_t size, std::size_t count, void* state) {
    auto& read = *static_cast<reading*>(state);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.starts_with("HTTP/")) {
        read = reading{};
        read.status_line = line;
    } else if (line.empty()) {
        read.headers_done = true;
    } else if (std::optional<std::string> where = header_value(line, "location")) {
        read.location = std::move(*where);
    } else if (std::optional<std::string> type = header_value(line, "content-type")) {
        read.content_type = std::move(*type);
    }
    return size * count;
}

// `location` made absolute against the address that was asked; "" when it cannot be.
std::string absolute_location(const std::string& asked, const std::string& location) {
    if (location.empty()) return {};
    const std::unique_ptr<CURLU, url_cleanup> url(curl_url());
    char* text = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_URL, asked.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return location;
    std::string made = text;
    curl_free(text);
    return made;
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
    reading read;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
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
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && status > 0 && read.headers_done)) {
        answer.result = http_probe_answer::outcome::answered;
        answer.status = static_cast<int>(status);
        answer.reason = reason_of(read.status_line);
        answer.location = absolute_location(url, read.location);
        answer.content_type = read.content_type;
        return answer;
    }
    answer.error = transfer_failure_text(h, code);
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

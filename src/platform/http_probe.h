// Asking a web server about one address over libcurl (http or https, TLS verified): the status
// line and headers of its answer, without reading more of the body than arrives with them.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace dravik {

struct http_probe_limits {
    std::chrono::milliseconds connect{20000};
    // No byte of the answer for this long ends the wait (whole seconds, at least one).
    std::chrono::milliseconds silence{20000};
};

struct http_probe_answer {
    enum class outcome {
        answered,      // status, reason and headers below
        no_answer,     // connected or connecting, and nothing came within the limits
        refused,       // nothing listens there
        no_host,       // the name has no address
        untrusted,     // the TLS certificate is not trusted
        cancelled,
        failed,        // any other failure: see error
    } result = outcome::failed;
    int status = 0;
    std::string reason;        // the status line's phrase ("Not Found"); "" when it has none
    std::string location;      // the Location header made absolute against the address asked; "" when none
    std::string content_type;  // as sent, parameters included
    std::string error;         // the library's reason for a failure
};

// One GET of `url` (no redirect followed) that reads the status and headers and ends at the
// first byte of the body, whatever the body is. `cancel` turning true stops it within a tenth of
// a second.
http_probe_answer probe_http(const std::string& url, const http_probe_limits& limits, const std::atomic<bool>& cancel);

}  // namespace dravik

// Checking one link: what its answer, its redirects or its file say, as the row shows it.
#pragma once

#include <atomic>
#include <string>

#include "platform/http_probe.h"
#include "publish/link_result_rows.h"
#include "publish/link_target.h"

namespace dravik {

// Redirects followed from a link before it counts as an error.
inline constexpr int max_link_redirects = 5;

inline constexpr const char* link_not_checked_status = "not checked";

struct link_outcome {
    std::string status;
    row_icon icon = row_icon::listed;
    std::string type;  // the media type the final answer gives
    // No answer came (nothing listening, a silence, a failed connection): the link may be tried
    // again, as a server's own refusal may not.
    bool unreached = false;
};

// "OK" for a 2xx answer; the code and its reason phrase for any other ("404 Not Found", or the
// code alone when the server sends no phrase).
std::string answer_status_text(int status, const std::string& reason);

// The row of a failure to get any answer: "No answer", "Connection Refused", "Host Not Found",
// "Certificate not trusted", "Cancelled", or "Error " and the library's reason.
link_outcome unanswered_outcome(const http_probe_answer& answer);

// Checks the link: a web address over HTTP(S), following up to max_link_redirects redirects
// ("Redirect 301 to <address>", with the target's failure after ": " when it fails: a loop, a
// target that is no web address, a redirect without one, more hops than allowed); a local
// file by its existence ("OK" or "File not found"); anything else is "not checked".
link_outcome check_link(const link_target& target, const http_probe_limits& limits, const std::atomic<bool>& cancel);

}  // namespace dravik

/*
 * Finds the outcome of one link: a local file is looked up on disk, a web address is probed over
 * HTTP, and other kinds get a fixed status. Redirects are followed one probe at a time; the last
 * answer decides the icon, while the status names the first redirect. Whether the link was reached
 * at all is carried apart from the icon, so a failed link can still count as reached.
 */
#include "publish/link_checking.h"

#include <filesystem>
#include <set>

namespace dravik {

std::string answer_status_text(int status, const std::string& reason) {
    // Success drops the server's reason, while 404 with "Not Found" gives "404 Not Found", or just
    // "404" when the reason is empty.
    if (status >= 200 && status < 300) return "OK";
    return reason.empty() ? std::to_string(status) : std::to_string(status) + " " + reason;
}

link_outcome unanswered_outcome(const http_probe_answer& answer) {
    using outcome = http_probe_answer::outcome;
    // Starts as an unreached error, which the cases below keep except for an untrusted
    // certificate.
    link_outcome made{{}, row_icon::error, {}, true};
    switch (answer.result) {
        case outcome::no_answer: made.status = "No answer"; break;
        case outcome::refused: made.status = "Connection Refused"; break;
        case outcome::no_host: made.status = "Host Not Found"; break;
        case outcome::untrusted:
            made.status = "Certificate not trusted";
            made.unreached = false;
            break;
        case outcome::cancelled: made.status = "Cancelled"; break;
        case outcome::answered:
        case outcome::failed: made.status = "Error " + answer.error; break;
    }
    return made;
}

namespace {

bool is_web_address(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

link_outcome check_web_address(const std::string& address, const http_probe_limits& limits,
                               const std::atomic<bool>& cancel) {
    std::string asked = address;
    std::string first_redirect;
    std::set<std::string> visited{address};
    // Captures by reference because first_redirect is filled in later, inside the loop. A good end
    // shows only "Redirect 301 to" and the address; a bad one adds its own status, such as ": 404
    // Not Found".
    const auto after_redirects = [&first_redirect](link_outcome made) {
        if (!first_redirect.empty())
            made.status = made.icon == row_icon::ok ? first_redirect : first_redirect + ": " + made.status;
        return made;
    };
    // `hop` is the number of redirects followed so far. The loop has no condition of its own: it
    // goes on only for a new web address within the limit, and returns otherwise.
    for (int hop = 0;; ++hop) {
        const http_probe_answer answer = probe_http(asked, limits, cancel);
        if (answer.result != http_probe_answer::outcome::answered) return after_redirects(unanswered_outcome(answer));
        link_outcome made;
        // Cuts off parameters: "text/html; charset=utf-8" becomes "text/html". Without a ";" the
        // whole text is kept.
        made.type = answer.content_type.substr(0, answer.content_type.find(';'));
        made.icon = row_icon::error;
        if (answer.status < 300 || answer.status >= 400) {
            made.status = answer_status_text(answer.status, answer.reason);
            if (answer.status >= 200 && answer.status < 300) made.icon = row_icon::ok;
            return after_redirects(made);
        }
        // A redirect names where it leads, or it is no answer a browser could follow.
        if (answer.location.empty()) {
            made.status = answer_status_text(answer.status, answer.reason) + " without a new address";
            return after_redirects(made);
        }
        if (hop == 0) first_redirect = "Redirect " + std::to_string(answer.status) + " to " + answer.location;
        if (!is_web_address(answer.location)) {
            made.status = "leads to " + answer.location + ", not a web address";
        } else if (!visited.insert(answer.location).second) {
            made.status = "redirect loop at " + answer.location;
        } else if (hop >= max_link_redirects) {
            made.status = "more than " + std::to_string(max_link_redirects) + " redirects";
        } else {
            asked = answer.location;
            continue;
        }
        return after_redirects(made);
    }
}

}  // namespace

link_outcome check_link(const link_target& target, const http_probe_limits& limits, const std::atomic<bool>& cancel) {
    switch (target.what) {
        case link_target::kind::web: return check_web_address(target.address, limits, cancel);
        case link_target::kind::local_file: {
            std::error_code error;
            // With an error code passed in, a path that cannot be examined does not throw; it is
            // reported as not found.
            if (std::filesystem::exists(target.address, error)) return {"OK", row_icon::ok, {}, false};
            return {"File not found", row_icon::error, {}, false};
        }
        case link_target::kind::not_checked: break;
    }
    return {link_not_checked_status, row_icon::listed, {}, false};
}

}  // namespace dravik

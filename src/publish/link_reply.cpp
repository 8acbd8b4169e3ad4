/*
 * Reads the status and media type out of raw reply text and words connection errors for the result
 * row. The functions keep nothing between calls, so a caller can ask again with a longer reply
 * once more data has come.
 */
#include "publish/link_reply.h"

#include <algorithm>

namespace dravik {

namespace {

// 1-based position of `what` in `text`, 0 when absent.
std::size_t position_of(std::string_view text, std::string_view what, std::size_t from = 0) {
    const std::size_t at = text.find(what, from);
    return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace

reply_status first_reply_status(std::string_view reply) {
    // The smallest of the three line-end positions, where a missing one counts as 0: without a
    // CR the end is 0 and nothing lies before it.
    const std::size_t end = std::min({position_of(reply, "\r\n"), position_of(reply, "\n"), position_of(reply, "\r")});
    const auto before_end = [&](std::string_view code) {
        // In "HTTP/1.1 404 Not Found" followed by CR LF, the code is at 10 and the end at 23, so
        // it counts. Looking at the first occurrence is enough, as later ones lie further on.
        const std::size_t at = position_of(reply, code);
        return at > 0 && at < end;
    };
    // Tested first, so a line holding both codes counts as not found.
    if (before_end("404")) return reply_status::not_found;
    if (before_end("403")) return reply_status::forbidden;
    return reply_status::ok;
}

std::string reply_status_text(reply_status status) {
    switch (status) {
        case reply_status::not_found: return "File Not Found";
        case reply_status::forbidden: return "Forbidden";
        case reply_status::ok: break;
    }
    return "OK";
}

std::optional<std::string> reply_content_type(std::string_view reply) {
    constexpr std::string_view header = "Content-Type: ";
    const std::size_t at = reply.find(header);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t end = reply.find(';', at);
    const std::size_t line_end = reply.find("\r\n", at);
    // The nearer of ";" and the line end closes the type, so a ";" in a later line does not
    // stretch it. When the ";" is there, the type is complete even if the line end has not
    // arrived.
    if (end == std::string_view::npos || (line_end != std::string_view::npos && line_end < end)) end = line_end;
    if (end == std::string_view::npos) return std::nullopt;
    const std::size_t type_at = at + header.size();
    // A header with nothing after its blank gives an empty string, which differs from the nullopt
    // of a header that is absent or still incomplete.
    return std::string(reply.substr(type_at, end > type_at ? end - type_at : 0));
}

std::string socket_error_status(int number, std::string_view description) {
    switch (number) {
        case 10051: return "Network Unreachable";
        case 10060: return "Timed Out";
        case 10061: return "Connection Refused";
        case 11001:
        case 11002: return "Host Not Found";
        default: break;
    }
    return "Error " + std::string(description);
}

}  // namespace dravik

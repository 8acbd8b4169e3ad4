/*
 * Splits a link into host, port and path by plain text search and builds the request from the
 * parts. The endpoint cuts a valid port off the host, while the Host header keeps it as written.
 */
#include "publish/link_address.h"

#include <charconv>

namespace dravik {

namespace {

constexpr std::string_view http_scheme = "http://";

}  // namespace

std::string get_link_host(std::string_view link) {
    if (link.starts_with(http_scheme)) {
        const std::size_t next_slash = link.find('/', http_scheme.size());
        if (next_slash == std::string_view::npos) return std::string(link.substr(http_scheme.size()));
        return std::string(link.substr(http_scheme.size(), next_slash - http_scheme.size()));
    }
    const std::size_t slash = link.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(link.substr(0, slash));
}

std::string get_link_path(std::string_view link) {
    const std::size_t slash = link.find('/', http_scheme.size());
    return slash == std::string_view::npos ? std::string("/index.html") : std::string(link.substr(slash));
}

link_endpoint get_link_endpoint(std::string_view link) {
    std::string host = get_link_host(link);
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos || colon + 1 == host.size()) return {std::move(host), 80};
    const char* first = host.data() + colon + 1;
    const char* last = host.data() + host.size();
    unsigned port = 0;
    const auto [end, error] = std::from_chars(first, last, port);
    // "h:8080" gives "h" and 8080; "h:0", "h:80x" and "h:70000" keep their whole text as the host,
    // with port 80. The host is shortened only afterwards, since the parsed range points into it.
    if (error != std::errc() || end != last || port == 0 || port > 65535) return {std::move(host), 80};
    host.resize(colon);
    return {std::move(host), static_cast<std::uint16_t>(port)};
}

std::string link_request(std::string_view link) {
    return "GET " + get_link_path(link) + " HTTP/1.0\r\nHost: " + get_link_host(link) +
           "\r\nUser-Agent: Mozilla/4.76 [en] (Win95; I)\r\nAccept: */*\r\n\r\n";
}

}  // namespace dravik

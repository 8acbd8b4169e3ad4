// Where a link is requested from: its host, path and port, and the request sent for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

// The host part: after "http://" up to the next "/"; for a link without "http://", the text
// before its first "/" (so a relative "pics/a.gif" names the host "pics"), or "" without one.
// A port written after the host stays part of it ("h:8080").
std::string get_link_host(std::string_view link);
// The text from the first "/" at or after the eighth character; "/index.html" without one.
std::string get_link_path(std::string_view link);

// The host name and port a connection for the link goes to: a port written as ":<number>" after
// the host is used, otherwise port 80.
struct link_endpoint {
    std::string host;
    std::uint16_t port = 80;
};
link_endpoint get_link_endpoint(std::string_view link);

// The HTTP/1.0 GET request for the link, ended by an empty line.
std::string link_request(std::string_view link);

}  // namespace dravik

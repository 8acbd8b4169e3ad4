// Reading a link's reply and its failures: the status the first data gives, the media type, and
// the status shown for a connection error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

enum class reply_status { ok, not_found, forbidden };

// The status of a reply from its first data: a "404" (else a "403") that begins before the
// first line end. A reply with no CR in it counts as OK, whatever it says.
reply_status first_reply_status(std::string_view reply);
// "OK", "File Not Found" or "Forbidden".
std::string reply_status_text(reply_status status);

// The media type of the first "Content-Type: " header (that exact case) up to its ";" or the end
// of its line; nothing when the reply has no such header, or the header's end has not arrived.
std::optional<std::string> reply_content_type(std::string_view reply);

// The row status for a connection error: 10051 "Network Unreachable", 10060 "Timed Out", 10061
// "Connection Refused", 11001 and 11002 "Host Not Found", any other "Error " and the description.
std::string socket_error_status(int number, std::string_view description);

}  // namespace dravik

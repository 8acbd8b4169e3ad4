// FTP listings and link addresses: every entry read from any listing is named by a piece of a
// line of it, never "." or ".."; a link's host, path and request come from the link itself, and
// the request is one GET line and its end, whatever the link holds.
#include <QDate>

#include "fuzz_support.h"
#include "publish/ftp_listing.h"
#include "publish/link_address.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int day = input.ConsumeIntegralInRange(0, 4000);
    const std::string link = input.ConsumeRandomLengthString(200);
    const std::string lines = input.ConsumeRemainingBytesAsString();

    for (const ftp_listing_entry& entry : parse_ftp_listing(lines, QDate(2015, 1, 1).addDays(day))) {
        require(!entry.name.empty() && lines.find(entry.name) != std::string::npos, "an entry's name is in the listing",
                lines);
        require(entry.name != "." && entry.name != "..", "no entry for the folder or its parent", lines);
        require(entry.name.find('\n') == std::string::npos, "a name stays within its line", lines);
        require(entry.size >= 0, "a size is not negative", lines);
    }

    const std::string host = get_link_host(link);
    require(link.find(host) != std::string::npos, "the host is part of the link", link);
    const std::string path = get_link_path(link);
    require(path == "/index.html" || link.find(path) != std::string::npos, "the path is part of the link", link);
    const link_endpoint endpoint = get_link_endpoint(link);
    require(host.find(endpoint.host) != std::string::npos, "the endpoint's host is the link's", link);
    const std::string request = link_request(link);
    require(request.starts_with("GET ") && request.ends_with("\r\n\r\n"), "a request is a GET ended by an empty line",
            link);
    return 0;
}

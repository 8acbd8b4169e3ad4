// FTP listings and link addresses: every entry read from any listing is named by a piece of a
// line of it, never "." or ".."; a name that could lead out of the chosen folder is never called
// usable; a link resolves to a web address, a file, or nothing to check, never to anything else.
#include <QDate>

#include "fuzz_support.h"
#include "publish/ftp_listing.h"
#include "publish/link_target.h"
#include "publish/remote_names.h"

using namespace dravik;
using fuzz::require;

namespace {

bool leads_out(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return true;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int day = input.ConsumeIntegralInRange(0, 4000);
    const bool with_base = input.ConsumeBool();
    const std::string link = input.ConsumeRandomLengthString(200);
    const std::string lines = input.ConsumeRemainingBytesAsString();

    for (const ftp_listing_entry& entry : parse_ftp_listing(lines, QDate(2015, 1, 1).addDays(day))) {
        require(!entry.name.empty() && lines.find(entry.name) != std::string::npos, "an entry's name is in the listing",
                lines);
        require(entry.name != "." && entry.name != "..", "no entry for the folder or its parent", lines);
        require(entry.name.find('\n') == std::string::npos, "a name stays within its line", lines);
        require(entry.size >= 0, "a size is not negative", lines);
        require(!(is_usable_remote_name(entry.name) && leads_out(entry.name)), "a listed path is never usable", lines);
    }
    require(!(is_usable_remote_name(link) && leads_out(link)), "a name leading out is never usable", link);

    const link_bases bases{with_base ? "http://127.0.0.1:8080/site/" : "", "/home/u/site/page.html"};
    const link_target target = resolve_link(link, bases);
    switch (target.what) {
        case link_target::kind::web:
            require(target.address.starts_with("http://") || target.address.starts_with("https://"),
                    "a web target is an http or https address", link);
            break;
        case link_target::kind::local_file:
            require(!with_base, "with a Project Base URL nothing is looked for on disk", link);
            require(target.address.starts_with("/"), "a local target is an absolute path", link);
            break;
        case link_target::kind::not_checked: break;
    }
    return 0;
}

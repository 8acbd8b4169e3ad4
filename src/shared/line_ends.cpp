#include "shared/line_ends.h"

#include <cstring>

namespace dravik {

line_end_style line_ends_of(std::string_view text) {
    const bool has_cr = std::memchr(text.data(), '\r', text.size()) != nullptr;
    const bool has_lf = std::memchr(text.data(), '\n', text.size()) != nullptr;
    return !has_cr && has_lf ? line_end_style::lf : line_end_style::crlf;
}

std::string_view line_end_name(line_end_style ends) { return ends == line_end_style::lf ? "LF" : "CR LF"; }

void append_with_lf_line_ends(std::string& out, std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // A CR LF becomes its LF: each run up to a CR is copied whole, and the CR is left out only
    // where an LF follows it.
    while (const char* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)))) {
        out.append(at, cr);
        if (cr + 1 == end || cr[1] != '\n') out += '\r';
        at = cr + 1;
    }
    out.append(at, end);
}

}  // namespace dravik

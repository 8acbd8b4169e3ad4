// Helpers for the table writers' tests: the markup cut at CR LF, and settings as the wizard opens.
#pragma once

#include <string>
#include <vector>

#include "tables/table_wizard_settings.h"

namespace dravik::testing {

// The lines of `markup`, split at CR LF only (a lone LF or CR stays inside its line).
inline std::vector<std::string> crlf_lines(const std::string& markup) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = markup.find("\r\n"); end != std::string::npos; end = markup.find("\r\n", start)) {
        lines.push_back(markup.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(markup.substr(start));
    return lines;
}

inline bool was_changed(const table_markup& markup, const std::string& field) {
    for (const std::string* changed : markup.changed)
        if (changed == &field) return true;
    return false;
}

}  // namespace dravik::testing

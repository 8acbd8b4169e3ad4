// The page-weight report's figures: the files a page depends on, and the sizes and modem times
// shown for the page and its dependencies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

// The counted files of a page: the "src" of each img and embed tag and the "code" of each applet.
struct dependency_scan {
    std::int64_t total_bytes = 0;
    // A line end, the value as written and its size, for each counted file.
    std::string lines;
    // The first counted file that could not be measured ends the scan; `failure` then holds the
    // text the report shows in place of the lines.
    bool failed = false;
    std::string failure;
};

// Scans `text` (the editor's text) for the counted files, naming relative files from `folder`
// (ending with "/").
dependency_scan scan_dependencies(std::string_view text, const std::string& folder);

// The general number form: up to 15 significant digits, no trailing zeros, with `decimal_point`.
std::string general_number(double value, char decimal_point);

struct page_weight_figures {
    std::string document_kb;
    std::string dependencies_kb;
    std::string total_kb;
    // At 1.5625, 3.125 and 6.25 KB/s, each followed by " sec".
    std::array<std::string, 3> times;
};

// The figures for a page of `document_bytes` whose counted files hold `dependency_bytes`; a
// kilobyte is 1000 bytes.
page_weight_figures weigh_page(std::int64_t document_bytes, std::int64_t dependency_bytes, char decimal_point);

}  // namespace dravik

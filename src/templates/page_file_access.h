// How the template routines read and write pages and templates on disk: the text of a page, and
// writing it back in the form it was read in.
#pragma once

#include <string>
#include <string_view>

#include "shared/file_replace.h"

namespace dravik {

struct page_file {
    bool ok = false;
    std::string text;        // the page without its byte-order mark
    bool byte_order_mark = false;
    std::string error;       // the system's description when it could not be read
};

page_file read_template_page(const std::string& path);

// Writes `text` as the whole file, atomically, with the byte-order mark the page was read with.
file_write_result write_template_page(const std::string& path, std::string_view text, const page_file& as_read);

}  // namespace dravik

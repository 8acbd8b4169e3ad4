// Reading and writing a page's file: the bytes on disk in the page's own encoding, the text in
// the editor's UTF-8. Every command that moves a page between a file and the editor goes through
// this pair.
#pragma once

#include <string>
#include <string_view>

#include "shared/file_replace.h"
#include "shared/page_encoding.h"

namespace dravik {

struct page_read_result {
    bool ok = false;
    std::string text;        // the page as UTF-8 when ok, line ends as the file has them
    page_encoding encoding;  // what the page is written in, to write it back the same way
    std::string error;       // the system's description of the failure
};

page_read_result read_page_file(const std::string& path);

// Writes the UTF-8 `text` as the whole file `path` in `encoding`, through write_file_replacing.
// When the text cannot be written in that encoding, the file is left as it was and the error
// names the character.
file_write_result write_page_file(const std::string& path, std::string_view text, const page_encoding& encoding);

}  // namespace dravik

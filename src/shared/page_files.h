// Reading and writing a page's file: the bytes on disk in the page's own encoding, the text in
// the editor's UTF-8. Every command that moves a page between a file and the editor goes through
// this pair.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/file_replace.h"
#include "shared/page_encoding.h"

namespace dravik {

struct page_read_result {
    bool ok = false;
    std::string text;        // the page as UTF-8 when ok, line ends as the file has them
    page_encoding encoding;  // what the page is written in, its line ends too, to write it back the same way
    std::string error;       // the system's description of the failure
    std::string opening_notice;  // said once as the page opens: see kept_bytes_notice() and declaration_notice()
};

// `header_charset`: the charset a server sent with the page, "" for none (see decode_page);
// `content`: what the file holds, by default as its name says (see file_content.h).
page_read_result read_page_file(const std::string& path, std::string_view header_charset = {},
                                std::optional<file_content> content = std::nullopt);

// The file's bytes for the UTF-8 `text`: written in `encoding`, and with every CR LF written as
// LF when the file's line ends are LF. Fails, at an offset in `text`, as encode_page does.
encoded_text page_file_bytes(std::string_view text, const page_encoding& encoding);

// Writes page_file_bytes of `text` as the whole file `path`, through write_file_replacing. When
// the text cannot be written in that encoding, the file is left as it was and the error names the
// character.
// A `scratch` file (a preview's copy in the program's private place) is written as
// write_private_scratch_file writes.
file_write_result write_page_file(const std::string& path, std::string_view text, const page_encoding& encoding,
                                  bool scratch = false);

}  // namespace dravik

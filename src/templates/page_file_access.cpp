/*
 * Takes a UTF-8 byte-order mark off a page when it is read and puts it back when the page is
 * written; the page_file from the read carries that fact to the write.
 */
#include "templates/page_file_access.h"

#include "shared/text_files.h"

namespace dravik {

namespace {
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
}

page_file read_template_page(const std::string& path) {
    file_read_result read = read_whole_file(path);
    if (!read.ok) return {false, "", false, read.error};
    const bool mark = std::string_view(read.bytes).starts_with(utf8_byte_order_mark);
    if (mark) read.bytes.erase(0, utf8_byte_order_mark.size());
    return {true, std::move(read.bytes), mark, ""};
}

file_write_result write_template_page(const std::string& path, std::string_view text, const page_file& as_read) {
    // Only the mark's flag is used from `as_read`; its text is ignored.
    if (!as_read.byte_order_mark) return write_file_replacing(path, text);
    std::string bytes(utf8_byte_order_mark);
    bytes.append(text);
    return write_file_replacing(path, bytes);
}

}  // namespace dravik

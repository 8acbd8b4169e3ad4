#include "templates/page_file_access.h"

namespace dravik {

page_file read_template_page(const std::string& path) {
    page_read_result read = read_page_file(path);
    return {read.ok, std::move(read.text), read.encoding, std::move(read.error)};
}

file_write_result write_template_page(const std::string& path, std::string_view text, const page_file& as_read) {
    return write_page_file(path, text, as_read.encoding);
}

}  // namespace dravik

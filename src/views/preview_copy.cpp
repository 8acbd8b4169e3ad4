#include "views/preview_copy.h"

#include "editor/code_window.h"
#include "editor/preview_copies.h"
#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/document_paths.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

bool read_as_xhtml(const clscodewindow& record) {
    const std::string extension = to_ascii_lower(get_file_extension(record.FILENAME).value_or(""));
    return extension == "xhtml" || extension == "xht";
}

}  // namespace

std::string outside_browser_text(std::string_view text, const std::string& folder) {
    if (folder.empty() || find_start_tag(text, "base") != no_index) return std::string(text);
    // Self-closed, so a page read as XHTML stays well formed.
    const std::string base = "<base href=\"" + escape_attribute_value(create_url_from_path(folder)) + "\" />";
    std::string written(text);
    written.insert(head_insertion_point(text), base);
    return written;
}

preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, copy_reader reader,
                                       const std::string& program_folder) {
    std::string error;
    // Each reader has a file of its own, so a refresh of the views never takes the base out of
    // the page an outside browser may read again.
    std::string& name = reader == copy_reader::views ? record.tempFilename : record.outside_copy;
    const std::string path = get_preview_temp_filename(name, read_as_xhtml(record), program_folder, error);
    if (path.empty()) return {"", error + "."};
    if (!ready_preview_copy_folder(path, error)) return {path, "Error while saving file " + path + " : " + error};
    std::string bytes = reader == copy_reader::outside_browser
                            ? outside_browser_text(text, record.new_doc ? "" : get_document_directory(record.FILENAME)) + "\r\n"
                            : std::string(text);
    // The copy is the page as Save writes it, in the encoding its text declares, so the preview
    // shows what browsers will show.
    const page_encoding encoding = encoding_declared_otherwise(bytes, record.encoding).value_or(record.encoding);
    const file_write_result written = write_page_file(path, bytes, encoding, true);
    if (!written.ok) return {path, "Error while saving file " + path + " : " + written.error};
    return {path, ""};
}

page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text) {
    page_file_answer answer;
    answer.charset = written_charset(encoding_declared_otherwise(text, record.encoding).value_or(record.encoding));
    answer.xhtml = read_as_xhtml(record);
    if (!record.new_doc) answer.folder = get_document_directory(record.FILENAME);
    return answer;
}

}  // namespace dravik

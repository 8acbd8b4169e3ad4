#include "views/preview_copy.h"

#include "editor/code_window.h"
#include "shared/ascii_case.h"
#include "shared/document_paths.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "shared/paths_and_urls.h"
#include "shared/preview_copy_ledger.h"

namespace dravik {

preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, bool line_end,
                                       const std::string& program_folder) {
    const bool first_write = record.tempFilename.empty();
    const std::string path = get_preview_temp_filename(record.tempFilename, record.FILENAME, program_folder);
    std::string bytes(text);
    if (line_end) bytes += "\r\n";
    // The copy is the page as Save writes it, in the encoding its text declares, so the preview
    // shows what browsers will show.
    const page_encoding encoding = encoding_declared_otherwise(bytes, record.encoding).value_or(record.encoding);
    const file_write_result written = write_page_file(path, bytes, encoding, true);
    if (!written.ok) return {path, "Error while saving file " + path + " : " + written.error};
    // Listed, so that a start after a crash removes it.
    if (first_write) note_preview_copy(program_folder, path);
    return {path, ""};
}

page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text) {
    page_file_answer answer;
    answer.charset = written_charset(encoding_declared_otherwise(text, record.encoding).value_or(record.encoding));
    const std::string extension = to_ascii_lower(get_file_extension(record.FILENAME).value_or(""));
    answer.xhtml = extension == "xhtml" || extension == "xht";
    if (!record.new_doc) answer.folder = get_document_directory(record.FILENAME);
    return answer;
}

}  // namespace dravik

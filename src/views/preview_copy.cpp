#include "views/preview_copy.h"

#include "editor/code_window.h"
#include "shared/document_paths.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "shared/preview_copy_ledger.h"

namespace dravik {

preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, bool line_end,
                                       const std::string& program_folder) {
    const bool first_write = record.tempFilename.empty();
    const std::string path = get_preview_temp_filename(record.tempFilename, record.FILENAME, program_folder);
    std::string bytes(text);
    if (line_end) bytes += "\r\n";
    // The copy is the page as Save writes it, in its own encoding, so browsers read it the same way.
    const file_write_result written = write_page_file(path, bytes, record.encoding, true);
    if (!written.ok) return {path, "Error while saving file " + path + " : " + written.error};
    // Listed, so that a start after a crash removes it.
    if (first_write) note_preview_copy(program_folder, path);
    return {path, ""};
}

std::string preview_copy_charset(const page_encoding& encoding) {
    switch (encoding.kind) {
        case page_encoding::form::utf8: return "utf-8";
        case page_encoding::form::utf16le: return "utf-16le";
        case page_encoding::form::utf16be: return "utf-16be";
        case page_encoding::form::windows_1252: return "windows-1252";
        case page_encoding::form::charset: return encoding.charset;
    }
    return "";
}

}  // namespace dravik

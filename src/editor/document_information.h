// What the File Information window shows about a document: its file's dates, name, status, size
// counts, encoding and line ends, computed from the editor's text in memory.
#pragma once

#include <QDateTime>
#include <QLocale>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shared/page_encoding.h"

namespace dravik {

// What the window is given about the shown document.
struct document_facts {
    std::string filename;             // the record's FILENAME
    bool modified_without_save = false;
    bool new_doc = false;
    std::string_view text;            // the editor's text
    std::size_t line_count = 0;       // as the editor counts lines
    page_encoding encoding;           // the record's, with the file's line ends
};

// Each date is invalid when the file system does not keep it (not every one records creation).
struct file_dates {
    QDateTime created;
    QDateTime last_modified;
    QDateTime last_accessed;
};

struct document_information {
    std::string filename;
    std::string status;         // "Modified without save", "New Document" or "Not modified"
    std::size_t file_size = 0;  // bytes the text takes as a file, in its encoding
    std::string encoding;       // the name of the encoding the file is written in
    std::string line_ends;      // "LF" or "CR LF", the line ends the file is written with
    std::size_t characters = 0; // characters of the file as saved (a CR LF is two, an LF one)
    std::size_t lines = 0;
    // Absent for a document without a file on disk.
    std::optional<file_dates> dates;
};

document_information describe_document(const document_facts& facts);

// The characters `text` (whose line ends are CR LF) has once written with `line_ends`.
std::size_t saved_character_count(std::string_view text, line_end_style line_ends);

// The dates of the file at `path`; nothing unless it is an existing file named by an absolute path.
std::optional<file_dates> read_file_dates(const std::string& path);

// A date as the system shows dates in general: the locale's short date and long time; "" for an
// invalid date.
std::string general_date_text(const QDateTime& when, const QLocale& locale = QLocale::system());

}  // namespace dravik

// An import's source file read off the interface thread: only a regular file is opened (a pipe or
// a device would wait for a writer for good), it is read in pieces so that a stop is seen within
// one piece, a large one only once the user agrees, and one holding NUL characters is no text.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace dravik {

// Asks the user a yes/no question from the work's thread and waits for the answer; false when the
// user says no or the work is cancelled meanwhile.
using import_question = std::function<bool(const std::string& question)>;

// Sources above this size are read only once the user agrees.
inline constexpr std::uintmax_t most_source_bytes_unasked = 5u * 1024u * 1024u;

// "" for a regular file (or a link to one) and for a name that does not exist (the open tells
// that); "<path> is not a regular file." otherwise. Never opens the file.
std::string not_regular_file_problem(const std::string& path);

struct import_source_read {
    std::string text;   // UTF-8, in the encoding the file is written in, as a page is read
    std::string error;  // set: nothing is read, and this is told
    bool stopped = false;  // cancelled, or the user chose not to read a large file
};

// Reads and decodes the file. UTF-16 is known by its byte-order mark or, without one, by its
// zero bytes; any other file holding a NUL byte, and a UTF-16 one holding a NUL character, is
// refused as "not a text file" as soon as the reading reaches it.
import_source_read read_import_source(const std::string& path, const std::atomic<bool>* stop, const import_question& ask);

// "<path> holds 12.3 MB. Read it whole to make a table?"
std::string large_source_question(const std::string& path, std::uintmax_t bytes);

// "12.3 MB": a size as the questions show it.
std::string megabytes_text(std::uintmax_t bytes);

}  // namespace dravik

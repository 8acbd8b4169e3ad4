// An import's source file read off the interface thread: only a regular file is opened (a pipe or
// a device would wait for a writer for good), it is read in pieces so that a stop is seen within
// one piece, a large one only once the user agrees, and one holding NUL characters is no text.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "shared/size_words.h"

namespace dravik {

// Asks the user a yes/no question from the work's thread and waits for the answer; false when the
// user says no or the work is cancelled meanwhile.
using import_question = std::function<bool(const std::string& question)>;

// Sources above this size are read only once the user agrees; a table from a database asks at
// the same size.
inline constexpr std::uintmax_t most_source_bytes_unasked = 5u * 1024u * 1024u;

// No imported table is larger than this, in cells or in bytes of markup, whatever the user answers:
// a larger one is refused before it is made, and a source file larger than it before it is read.
inline constexpr std::uintmax_t most_import_cells = 10'000'000;
inline constexpr std::uintmax_t most_import_bytes = 256u * 1024u * 1024u;

// Tables above this many cells are inserted only once the user agrees.
inline constexpr std::size_t most_import_cells_unasked = 100000;

// The sizes an imported table is held to: the program's own unless a caller chooses smaller ones.
struct import_limits {
    std::uintmax_t most_cells = most_import_cells;
    std::uintmax_t most_bytes = most_import_bytes;
    std::uintmax_t most_cells_unasked = most_import_cells_unasked;
};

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
// refused as "not a text file" as soon as the reading reaches it. The first piece is read before
// anything is asked: a file that is no text, or larger than most_import_bytes, is refused
// without a question.
import_source_read read_import_source(const std::string& path, const std::atomic<bool>* stop, const import_question& ask);

// "<path> holds 12.3 MB. Read it whole to make a table?"
std::string large_source_question(const std::string& path, std::uintmax_t bytes);


// What an import says when its table would pass the limits' ceiling: `what` ("A table of 12 cells
// (…)", "<path> holds 300.0 MB") followed by the ceiling.
std::string too_large_import_message(const std::string& what, const import_limits& limits = {});

// What an import says when memory for its table could not be had.
inline constexpr const char* not_enough_memory_message = "There is not enough memory for this table.";

}  // namespace dravik

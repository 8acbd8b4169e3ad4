// Reading a whole text file, as its bytes or as UTF-8 text, and the line ends the editor keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prompts.h"

namespace dravik {

// The whole file as UTF-8, read in the encoding it is written in (see read_page_file); "" for
// an empty file. Any failure (no such file, no access,
// a folder, a read error) is shown as "Error while opening file : " with the path, a blank and
// the system's description, with the warning icon, and answers "".
std::string read_text_file(prompts& ui, const std::string& path);
// The same, where an empty file must be told from one that could not be read: nothing after the
// failure was shown.
std::optional<std::string> read_text_file_or_report(prompts& ui, const std::string& path);

struct file_read_result {
    bool ok = false;
    std::string bytes;  // the whole file when ok
    std::string error;  // the system's description of the failure
};
// The whole file, byte for byte, or the reason it could not be read; shows nothing. Only a
// regular file is read: anything else is refused without waiting, a folder with the system's
// description, a named pipe, a device or a socket with not_a_file_description. A file of more
// than `room` bytes is refused before it is read, and one that grows past them while it is read
// as soon as it does, with too_large_description: neither ends the program nor reads without end.
file_read_result read_whole_file(const std::string& path, std::uint64_t room);
// The same within whole_file_room().
file_read_result read_whole_file(const std::string& path);
// The most bytes a file may have to be read whole now: a file read whole is held several times over
// before it is done with (its bytes, its text, the editor's copy, a reload's undo record), so only
// while that many copies fit in what memory_room() tells.
std::uint64_t whole_file_room();
inline constexpr std::uint64_t copies_of_a_read_file = 4;
inline constexpr std::string_view not_a_file_description = "is not a file";
// "is 40.0 GB (42,949,672,960 bytes), more than there is memory for"; `growing`: the file
// grew past that while it was read.
std::string too_large_description(std::uint64_t bytes, bool growing = false);
// Whether a failure's description is one of these sentences about the file, read after its name,
// rather than the system's words.
bool is_sentence_about_file(std::string_view description);

// The text with every line end (CR LF, a lone LF or a lone CR) made CR LF, as the editor holds it.
std::string with_crlf_line_ends(std::string_view text);
// The same for a file being opened as a document, but for a text holding a NUL byte, whose line
// ends are left as they are so that it is written back unchanged. A text that needs no change is
// handed back as it came, without a second copy of its size.
std::string with_opened_line_ends(std::string text);

}  // namespace dravik

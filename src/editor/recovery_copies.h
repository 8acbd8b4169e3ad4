// Copies of unsaved pages written when the program is told to end (a logout, a shutdown), so
// the next start can offer them back. They go beside the configuration, never over a page's file.
#pragma once

#include <string>
#include <vector>

namespace dravik {

struct recovery_page {
    std::string filename;  // the document's FILENAME: its file, or its untitled name
    bool new_doc = false;  // never saved to a file
    std::string text;      // UTF-8, CR LF line ends, as the editor held it
    bool operator==(const recovery_page&) const = default;
};

// "recovery/" in the user's configuration folder of the program, ending with "/".
std::string recovery_folder();

// Writes one copy per page into `folder` (created private to the user), after removing the copies
// an earlier end left. False when any copy could not be written, `error` then says why.
bool write_recovery_copies(const std::string& folder, const std::vector<recovery_page>& pages, std::string& error);
// The copies in `folder`, in the order they were written; a copy that cannot be read whole is skipped.
std::vector<recovery_page> read_recovery_copies(const std::string& folder);
// Removes every copy from `folder`.
void remove_recovery_copies(const std::string& folder);

// "Recover N unsaved pages?"
std::string recovery_question(std::size_t count);

}  // namespace dravik

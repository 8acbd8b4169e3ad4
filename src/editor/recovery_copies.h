// Copies of unsaved pages written when the program is told to end (a logout, a shutdown), so
// the next start can offer them back. They go beside the configuration (or, when it cannot take
// them, into a private runtime folder, else into hidden files beside the pages), never over a
// page's file. Each copy belongs to the run that wrote or took it over, so two windows ended
// together keep both sets. A copy is read back only when it is the user's own (see
// own_private_file.h): what another user leaves in a shared folder is never offered.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "shared/disk_state.h"

namespace dravik {

struct recovery_page {
    std::string filename;  // the document's FILENAME: its file, or its untitled name
    bool new_doc = false;  // never saved to a file
    std::string text;      // UTF-8, CR LF line ends, as the editor held it
    // The file as the page last read or wrote it, so a change made meanwhile by another program
    // is asked about after the restart as it would have been before.
    std::optional<disk_state> read_at;
    std::string copy;      // where the copy lies, once read back: no part of what it holds
    // The run whose ending wrote the copy and when, by that run's clock, that ending wrote its set,
    // once read back (nothing for a copy of an older form): no part of what it holds either. A
    // copy taken over keeps the ending that wrote it.
    std::string ending_run;
    timespec ending{};
    bool operator==(const recovery_page& other) const {
        return filename == other.filename && new_doc == other.new_doc && text == other.text &&
               read_at == other.read_at;
    }
};

// The largest copy read back: far more than any page the editor is given, far less than would
// exhaust the memory of the start that reads it.
inline constexpr std::uintmax_t most_recovery_copy_bytes = std::uintmax_t{1} << 30;

// "recovery/" in the user's configuration folder of the program, ending with "/".
std::string recovery_folder();
// Where copies go when that folder cannot take them: a folder private to the user under the
// runtime folder ($XDG_RUNTIME_DIR), ending with "/"; "" when there is no runtime folder.
std::string runtime_recovery_folder();

// Creates `folder`, a place of the program's for copies, private to the user; false with the
// reason in `error` when it cannot be had.
bool make_recovery_place(const std::string& folder, std::string& error);
// When a set of copies was taken, by this run's clock: of the copies of one run, a copy of a page
// stands for those of the same page taken before it.
timespec recovery_stamp();

// Writes one copy per page into `folder` (created private to the user) under this run's names,
// stamped `taken`, and answers their paths in the order of `pages`. All or nothing: when a copy
// cannot be written, or the next start could not take it for the user's own, those just written go
// again and `error` says why. Every copy is private to the user from its first byte.
// `beside_pages`: the folder is the pages' own, where each copy is a hidden file.
std::optional<std::vector<std::string>> write_recovery_copy_set(const std::string& folder,
                                                                const std::vector<recovery_page>& pages,
                                                                const timespec& taken, std::string& error,
                                                                bool beside_pages = false);
// The same, stamped now, then removes this run's other copies there: the set stands for every
// unsaved page of the run. `written` receives the paths.
bool write_recovery_copies(const std::string& folder, const std::vector<recovery_page>& pages, std::string& error,
                           bool beside_pages = false, std::vector<std::string>* written = nullptr);
// This run's copies in `folder` go, but for those named in `keep`; only regular files of this user.
void remove_own_recovery_copies(const std::string& folder, const std::vector<std::string>& keep = {});
// The user's own copies in `folder` that no other running instance of the program holds, in the
// order they were written, each with its `copy` path and ending. `beside_pages`: the folder is a
// page's, where only hidden copies of pages of that same folder count. An own copy that cannot be
// read, or is larger than most_recovery_copy_bytes, is skipped with a sentence in `skipped`.
std::vector<recovery_page> read_recovery_copies(const std::string& folder, bool beside_pages = false,
                                                std::vector<std::string>* skipped = nullptr);
// Takes out of `pages` the copies of a run that a copy of the same page written by a later ending
// of that run stands for (left where a share did not answer when that run ended), and answers
// them. Copies of one ending (two tabs of one page) all stay.
std::vector<recovery_page> take_superseded_copies(std::vector<recovery_page>& pages);
// Makes `copy` this run's own, so no other instance offers it while this one holds its page;
// answers its new path ("" when it is gone). Nothing at its new name is ever replaced.
std::string take_over_recovery_copy(const std::string& copy);

// The page brought back from `copy` was saved or closed by the user: the copy goes, and `copy`
// is emptied. One beside a page goes without holding the caller.
void remove_recovery_copy(std::string& copy);

// The hidden copies beside the file `path` that were taken of that very page and that no running
// instance holds, this one included.
std::vector<recovery_page> recovery_copies_of(const std::string& path);

// "Recover N unsaved pages?", naming each, what each answer does, then each of `notes`.
std::string recovery_question(const std::vector<recovery_page>& pages, const std::vector<std::string>& notes = {});
// What is said when the user's own copies were found but none could be offered: each reason.
std::string recovery_not_offered(const std::vector<std::string>& reasons);

}  // namespace dravik

// The preview copies of open pages: files of the program's own, kept in a folder private to the
// user (under the runtime folder, else the program folder), never in a page's folder, which may
// be shared with other users and holds only what the user put there. Each copy's name says which
// run of the program wrote it, so a start after a crash removes what crashed runs left there, and
// nothing else.
#pragma once

#include <string>
#include <vector>

namespace dravik {

// The folders the copies may be kept in (a private folder of the runtime folder's, then one of the
// program folder's), whether made yet or not.
std::vector<std::string> preview_copy_places(const std::string& program_folder);

// The private folder of the copies (ending with "/"), made on first use with mode 0700: under
// $XDG_RUNTIME_DIR when that may be had, else in `program_folder`. A folder there that is not the
// user's own private folder (another user's, a link, one others may enter) is never used; ""
// with the reason in `error` when neither place may be had.
std::string preview_copy_place(const std::string& program_folder, std::string& error);

// The path of the document's preview copy, stored into `temp_filename` (answered unchanged once
// set): a name of this run's in the private folder, ending ".xhtml" for a page read as XHTML
// (`xhtml`), else ".html". "" with the reason in `error` when there is no private folder. No
// file is created here.
std::string get_preview_temp_filename(std::string& temp_filename, bool xhtml, const std::string& program_folder,
                                      std::string& error);

// Makes the private folder of the chosen copy `copy` again when it went meanwhile (a runtime folder
// emptied, a folder removed by hand); false with the reason in `error` when it is no longer the
// user's own folder that nobody else may enter.
bool ready_preview_copy_folder(const std::string& copy, std::string& error);

// Removes the copy named in `temp_filename` (when it is a file of the user's) and empties the name.
void remove_preview_copy(std::string& temp_filename);
// Removes from the private folders the copies of runs no longer going whose recovery copies were
// all offered (none waits in the program's places), and this run's own (made before this start by
// an earlier process of the same number): only regular files of the user named as copies.
void remove_leftover_preview_copies(const std::string& program_folder);

}  // namespace dravik

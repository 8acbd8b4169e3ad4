// Reading back a file the program wrote for this user alone (a recovery copy, a note of where
// copies went) from a folder other users may write in too: what another user left at such a name,
// a link, a pipe or a file of any size, is never taken for the user's own.
#pragma once

#include <cstdint>
#include <string>

namespace dravik {

enum class own_file_status {
    read,        // the file's bytes
    not_own,     // not a regular file of this user: not looked at
    refused,     // the user's own, but another user may have written it, as its modes show
    too_large,   // the user's own, but larger than the bound
    unreadable,  // the user's own, but it could not be read (an error, memory that cannot be had)
};

// Where the file lies. In a folder others may share, the file itself must be private to the
// user: nobody else could have made it so. In a folder of the program's, a file system without
// Unix modes (a FAT stick, a share) shows every file with the modes it was mounted with: there the
// file is the user's when nobody else may write it or its folder, whatever else its modes show.
enum class own_file_place { shared_folder, program_folder };

struct own_file_read {
    own_file_status status = own_file_status::not_own;
    std::string bytes;
    std::string error;  // why an own file was not read, in words
};

// Whether `path` would be read as the user's own in `place`: `read` when it would, else why not
// (with the reason in `why` for an own file refused).
own_file_status own_file_standing(const std::string& path, own_file_place place, std::string* why = nullptr);

// Reads `path` only when it is a regular file (not a link) owned by the effective user that
// nobody else may have written (see own_file_place), of at most `most_bytes`: checked before it
// is opened, and again on what was opened (without following a link or waiting on a pipe), so
// nothing put there meanwhile is read instead. Never throws.
own_file_read read_own_private_file(const std::string& path, std::uintmax_t most_bytes,
                                    own_file_place place = own_file_place::shared_folder);

}  // namespace dravik

// Reading back a file the program wrote for this user alone (a recovery copy, a note of where
// copies went) from a folder other users may write in too: what another user left at such a name,
// a link, a pipe or a file of any size, is never taken for the user's own.
#pragma once

#include <cstdint>
#include <string>

namespace dravik {

enum class own_file_status {
    read,        // the file's bytes
    not_own,     // not a regular file of this user that nobody else may read or write: not looked at
    too_large,   // the user's own, but larger than the bound
    unreadable,  // the user's own, but it could not be read (an error, memory that cannot be had)
};

struct own_file_read {
    own_file_status status = own_file_status::not_own;
    std::string bytes;
    std::string error;  // why an own file was not read, in words
};

// Reads `path` only when it is a regular file (not a link) owned by the effective user with no
// permission for group or others, of at most `most_bytes`: checked before it is opened, and again
// on what was opened (without following a link or waiting on a pipe), so nothing put there
// meanwhile is read instead. Never throws.
own_file_read read_own_private_file(const std::string& path, std::uintmax_t most_bytes);

}  // namespace dravik

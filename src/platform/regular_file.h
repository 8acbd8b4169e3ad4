// Opening a file for reading only when it is a regular file, without ever waiting on what is not.
#pragma once

#include <sys/stat.h>

#include <string>

namespace dravik {

// Why a file was not opened: the system's refusal (see `error`), a folder, or something that is
// no file at all (a named pipe, a device, a socket).
enum class open_refusal { none, system, folder, not_a_file };

struct regular_file_opening {
    int fd = -1;  // the caller's to close when the file opened
    struct stat status {};
    open_refusal refusal = open_refusal::none;
    int error = 0;  // errno, for a refusal of the system
};

// Opens `path` for reading. A named pipe with no writer would hold a plain open until some
// program wrote to it, and no Cancel reaches a blocked open; a device streams without end. So the
// open never waits, and the kind is read from what was opened, so nothing put at the name in
// between is taken for the file. The descriptor blocks again for reading.
regular_file_opening open_regular_file(const std::string& path);

}  // namespace dravik

// A folder on a share that can be made to stop answering (tests/support/stalled_share.py): every
// call on it then waits, as on a hard network mount whose server went away, until answer(). It
// may also stand for a file system without Unix modes, or one mounted read-only.
#pragma once

#include <sys/types.h>

#include <string>

#include "support/temp_folder.h"

namespace dravik::testing {

class stalled_share {
public:
    // Mounts the share; unavailable() says why when it could not be. `shown`: "" for a share that
    // keeps modes; an octal mode ("755") that every file and folder shows whatever it was given,
    // as on a FAT stick; "read-only" for a share that refuses every write.
    explicit stalled_share(const std::string& shown = "");
    ~stalled_share();
    stalled_share(const stalled_share&) = delete;
    stalled_share& operator=(const stalled_share&) = delete;

    // "" once mounted, else why a test must go without it (no /dev/fuse, no FUSE for Python).
    const std::string& unavailable() const { return unavailable_; }
    // The mounted folder, ending with "/".
    std::string path() const { return mounted_.path(); }
    // The same files, reached without the share: they always answer.
    std::string backing() const { return backing_.path(); }
    void stall();
    void answer();
    // Reading a file's bytes fails with an input/output error until reads_answer().
    void fail_reads();
    void reads_answer();

private:
    temp_folder backing_;
    temp_folder mounted_;
    temp_folder control_folder_;
    std::string control_;
    std::string unavailable_;
    pid_t pid_ = -1;
};

}  // namespace dravik::testing

// A folder on a share that can be made to stop answering (tests/support/stalled_share.py): every
// call on it then waits, as on a hard network mount whose server went away, until answer().
#pragma once

#include <sys/types.h>

#include <string>

#include "support/temp_folder.h"

namespace dravik::testing {

class stalled_share {
public:
    // Mounts the share; unavailable() says why when it could not be.
    stalled_share();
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

private:
    temp_folder backing_;
    temp_folder mounted_;
    temp_folder control_folder_;
    std::string control_;
    std::string unavailable_;
    pid_t pid_ = -1;
};

}  // namespace dravik::testing

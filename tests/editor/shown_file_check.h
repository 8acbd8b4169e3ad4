// The check the window's activation makes of the shown page's file, with the file's state read
// on the test's own thread, for pages on a disk that answers.
#pragma once

#include <optional>

#include "editor/document_files.h"
#include "shared/disk_state.h"

namespace dravik::testing {

inline void check_shown_file_now(document_files& files) {
    if (const std::optional<document_files::shown_file_check> check = files.shown_file_to_check())
        files.answer_shown_file_check(*check, read_disk_state(check->path, &check->known));
}

}  // namespace dravik::testing

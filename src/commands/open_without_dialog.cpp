/*
 * Passes the path to Open through two fields of document_files; the reset object is made before
 * they are set, so every way out clears them.
 */
#include "commands/open_without_dialog.h"

namespace dravik {

void open_without_dialog(document_files& files, const std::string& path) {
    struct hand_over_reset {
        document_files& files;
        ~hand_over_reset() {
            files.SKIP_OPEN = false;
            files.recent_file_to_open.clear();
        }
    } reset{files};
    files.SKIP_OPEN = true;
    files.recent_file_to_open = path;
    files.mnuOpen_Click();
}

}  // namespace dravik

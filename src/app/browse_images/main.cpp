// The image browser the editor starts for a picture: it lets the user pick an image file and
// answers through the settings store with its path, or with the cancel text, then exits.
#include <QApplication>

#include "commands/ui/image_browser_command.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_prompts.h"
#include "shared/common_file_dialog.h"
#include "shared/file_pickers.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));
    dravik::qt_prompts prompts;
    dravik::common_file_dialog editdialog(prompts);
    const std::string path = dravik::browse_image_file(editdialog);
    dravik::settings_store store;
    store.set(dravik::image_answer_section, dravik::image_answer_key, path.empty() ? dravik::image_cancelled : path);
    return store.sync() ? 0 : 1;
}

// The dravik executable: finds the program folder, builds the application object and the main window.
#include <QApplication>

#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_prompts.h"
#include "app/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));

    dravik::qt_prompts prompts;
    dravik::program_folder_result folder =
        dravik::resolve_program_folder(dravik::current_program_folder_places());
    if (!folder.error.empty()) prompts.show(folder.error, dravik::message_icon::error);

    dravik::settings_store settings;
    dravik::main_window window(folder.folder, prompts, settings);
    prompts.set_parent(&window);
    window.showMaximized();
    return QApplication::exec();
}

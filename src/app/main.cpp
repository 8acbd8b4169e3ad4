// The dravik executable: finds the program folder, shows the splash window, loads the main window
// and runs until the main window closes.
#include <QApplication>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/ui/main_window.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/web_view.h"
#include "shell/ui/splash_window.h"

namespace {

// With DRAVIK_STARTUP_REPORT set, the moment the editor became editable is printed (milliseconds
// since the epoch), so a script can time a cold start from outside the process.
void report_editable_moment() {
    if (!std::getenv("DRAVIK_STARTUP_REPORT")) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("dravik: editable at %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (std::string said = dravik::prepare_browser_environment(); !said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));

    QPointer<dravik::splash_window> splash = new dravik::splash_window;
    splash->show();
    QApplication::processEvents();

    dravik::qt_prompts prompts;
    dravik::program_folder_result folder =
        dravik::resolve_program_folder(dravik::current_program_folder_places());
    if (!folder.error.empty()) prompts.show(folder.error, dravik::message_icon::error);

    dravik::settings_store settings;
    dravik::main_window window(folder.folder, prompts, settings);
    prompts.set_parent(&window);
    window.show_after_start_up();
    report_editable_moment();

    // The splash stays half a second over the ready window; nothing is handled meanwhile.
    QThread::msleep(500);
    if (splash) splash->close();
    return QApplication::exec();
}

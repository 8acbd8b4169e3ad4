// The dravik executable: finds the program folder, shows the splash window, loads the main window
// and runs until the main window closes.
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/browser_build/linked_browser_build.h"
#include "app/ui/main_window.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui/browser_library.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/web_view.h"
#include "shared/ui/text_box_guard.h"
#include "shell/ui/splash_window.h"

namespace {

// With DRAVIK_STARTUP_REPORT set, the moment the editor takes keys is printed (milliseconds since
// the epoch), so a script can time a cold start from outside the process.
void report_editable_moment() {
    if (!std::getenv("DRAVIK_STARTUP_REPORT")) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("dravik: editable at %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fflush(stdout);
}

// A page of megabytes is copied while it is read, decoded and coloured. Buffers of that size get
// mappings of their own, so each goes back to the system when it is freed instead of staying in
// the heap beside the editor's copy of the page; without a fixed limit the C library raises it to
// the size of the first such buffer freed, and later copies stay resident.
void return_large_buffers_when_freed() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

}  // namespace

int main(int argc, char* argv[]) {
    return_large_buffers_when_freed();
    dravik::expect_browser_build(dravik::linked_browser_build);
    if (std::string said = dravik::prepare_browser_environment(); !said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));
    dravik::text_box_guard text_boxes;
    app.installEventFilter(&text_boxes);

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
    // The editor takes keys from the first turn of the event loop on; the splash stays half a
    // second over the window meanwhile, a picture only.
    QTimer::singleShot(0, &window, report_editable_moment);
    if (splash) splash->close_after(std::chrono::milliseconds(500));
    return QApplication::exec();
}

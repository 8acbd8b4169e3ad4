// Benchmarks run with an application object, so those that drive the real editor and main window can.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/browser_build/linked_browser_build.h"
#include "platform/ui/browser_library.h"
#include "platform/ui/web_view.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main windows keep recovery copies of their unsaved pages beside the configuration: that
    // of the run's own, never the user's.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    // The benchmarks that show pages load the browser's library from beside the executable, as
    // the program does.
    dravik::expect_browser_build(dravik::linked_browser_build);
    // The main window holds a browser control, which needs these before the application exists.
    dravik::prepare_browser_environment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Benchmarks run with an application object, so those that drive the real editor and main window can.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/ui/web_view.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window holds a browser control, which needs these before the application exists.
    dravik::prepare_browser_environment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

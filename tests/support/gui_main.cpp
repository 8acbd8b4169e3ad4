#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dravik::testing::isolate_test_environment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dravik::prepare_browser_environment();
    // The browser control shares OpenGL contexts with the widgets; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // A busy machine (two cores shared with other builds) can keep a healthy renderer from
    // answering for seconds; only the tests of a page that never answers shorten them again.
    dravik::web_view::limits().stuck_limit = dravik::testing::stuck_renderer_limit;
    dravik::web_view::limits().new_document_limit = dravik::testing::lost_navigation_limit;
    return RUN_ALL_TESTS();
}

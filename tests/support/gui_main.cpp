#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/web_view.h"
#include "support/temp_folder.h"
#include "support/written_page.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dravik::testing::isolate_test_environment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dravik::prepare_browser_environment();
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // A page still alive when the browser's profile goes takes the program down on its way out.
    dravik::testing::reading_view_slot().reset();
    return result;
}

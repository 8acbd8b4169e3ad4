#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace dravik {
namespace {

TEST(main_window, opens_with_the_system_title) {
    main_window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Free Velmora 1.5 - Nimbrel Software"));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace dravik

/*
 * Moves the real pointer over two separate windows and then over bare screen, and checks that a
 * window still counts as under the mouse while the pointer is on one of its children.
 */
#include "shared/ui/mouse_over.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "support/event_wait.h"

namespace dravik {
namespace {

TEST(mouse_over, a_child_counts_as_its_window_and_a_sibling_does_not) {
    QWidget toolbar, sibling;
    auto* layout = new QHBoxLayout(&toolbar);
    auto* button = new QPushButton(QStringLiteral("Table"), &toolbar);
    layout->addWidget(button);
    // The requested areas span x 100 to 299 and 400 to 599, so they do not overlap, and the point
    // (900, 900) used last is outside both.
    toolbar.setGeometry(100, 100, 200, 60);
    sibling.setGeometry(400, 100, 200, 60);
    toolbar.show();
    sibling.show();
    // Both windows must be on screen before their coordinates are mapped to pointer positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar, dravik::testing::hang_limit_ms));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sibling, dravik::testing::hang_limit_ms));

    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    EXPECT_TRUE(is_mouse_over_window(toolbar));
    EXPECT_TRUE(is_mouse_over_window(*button));
    EXPECT_FALSE(is_mouse_over_window(sibling));

    QCursor::setPos(sibling.mapToGlobal(sibling.rect().center()));
    EXPECT_FALSE(is_mouse_over_window(toolbar));
    EXPECT_TRUE(is_mouse_over_window(sibling));

    QCursor::setPos(900, 900);  // over no window at all
    EXPECT_FALSE(is_mouse_over_window(toolbar));
}

}  // namespace
}  // namespace dravik

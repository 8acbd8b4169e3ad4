#include "shell/ui/toolbar_hover.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "support/event_wait.h"

namespace dravik {
namespace {

struct hover_fixture : ::testing::Test {
    QWidget window;
    QWidget* editor = new QWidget(&window);
    QWidget* side_panel = new QWidget(&window);
    QWidget* box = new QWidget(&window);
    QTabWidget* strip = new QTabWidget(box);
    bool pointer_inside = true;
    toolbar_hover hover{box, strip, [this](QWidget* w) { return w == strip && pointer_inside; }};

    hover_fixture() {
        strip->addTab(new QWidget, QStringLiteral("Common"));
        editor->setGeometry(0, 40, 300, 200);
        side_panel->setGeometry(300, 40, 100, 200);
        box->setGeometry(100, 10, 250, 60);
        strip->setGeometry(0, 0, 250, 60);
        hover.set_covering({editor, side_panel});
        window.resize(400, 260);
        window.show();
        editor->raise();
        side_panel->raise();
    }

    void move_over(QWidget* target) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    // The child of the window drawn on top.
    QWidget* topmost() const { return qobject_cast<QWidget*>(window.children().last()); }
};

TEST_F(hover_fixture, a_pointer_move_raises_the_toolbar_and_starts_watching) {
    EXPECT_EQ(hover.tag(), "");
    EXPECT_FALSE(hover.timer().isActive());
    move_over(strip->tabBar());
    EXPECT_EQ(hover.tag(), "SSTAB1");
    EXPECT_TRUE(hover.timer().isActive());
    EXPECT_EQ(hover.timer().interval(), 500);
    EXPECT_EQ(topmost(), box);
}

TEST_F(hover_fixture, two_moves_before_a_tick_leave_one_timer_running) {
    move_over(strip);
    // Some time passes, however little, before the second move: a restarted timer would show
    // more time left after it than before it.
    ASSERT_TRUE(testing::wait_until([&] { return hover.timer().remainingTime() < hover.timer().interval(); }));
    const int left_before = hover.timer().remainingTime();
    move_over(strip->tabBar());
    // The second move neither restarts nor adds a timer: the first tick comes 500 ms after the first move.
    EXPECT_TRUE(hover.timer().isActive());
    EXPECT_LE(hover.timer().remainingTime(), left_before);
    pointer_inside = false;
    int lowered = 0;
    QObject::connect(&hover.timer(), &QTimer::timeout, [&] { ++lowered; });
    EXPECT_TRUE(testing::wait_until([&] { return lowered > 0; }));
    EXPECT_EQ(lowered, 1);
    EXPECT_FALSE(hover.timer().isActive());
    EXPECT_EQ(hover.tag(), "");
}

TEST_F(hover_fixture, ticks_wait_while_the_pointer_stays_and_lower_the_toolbar_once_it_left) {
    move_over(strip);
    hover.tick();
    EXPECT_EQ(hover.tag(), "SSTAB1");
    EXPECT_TRUE(hover.timer().isActive());
    EXPECT_EQ(topmost(), box);

    pointer_inside = false;
    hover.tick();
    EXPECT_EQ(hover.tag(), "");
    EXPECT_FALSE(hover.timer().isActive());
    // The editor, then the side panel, come in front of the toolbar.
    EXPECT_EQ(topmost(), side_panel);
    EXPECT_EQ(window.children().at(window.children().size() - 2), editor);

    // An idle tick does nothing.
    box->raise();
    hover.tick();
    EXPECT_EQ(topmost(), box);
}

}  // namespace
}  // namespace dravik

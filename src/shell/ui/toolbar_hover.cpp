/*
 * Switches between idle and watching, with the state held in tag_ and the timer. A mouse move on a
 * watched surface raises the box and starts the timer; a tick that finds the pointer off the strip
 * raises the covering windows and returns to idle.
 */
#include "shell/ui/toolbar_hover.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace dravik {

namespace {
constexpr const char* watching = "SSTAB1";
constexpr int hover_interval_ms = 500;
}  // namespace

toolbar_hover::toolbar_hover(QWidget* box, QWidget* strip, pointer_over_test pointer_over)
    : QObject(box), box_(box), strip_(strip), pointer_over_(std::move(pointer_over)) {
    timer_.setInterval(hover_interval_ms);
    connect(&timer_, &QTimer::timeout, this, &toolbar_hover::tick);
    // The strip's own surfaces report pointer moves; the buttons on its pages do not.
    std::vector<QWidget*> surfaces{strip};
    if (auto* tabs = qobject_cast<QTabWidget*>(strip)) {
        surfaces.push_back(tabs->tabBar());
        // Only pages present at construction are watched.
        for (int i = 0; i < tabs->count(); ++i) surfaces.push_back(tabs->widget(i));
    }
    for (QWidget* surface : surfaces) {
        // Without tracking, Qt reports moves only while a button is held.
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

void toolbar_hover::set_covering(std::vector<QWidget*> windows) {
    covering_.assign(windows.begin(), windows.end());
}

void toolbar_hover::pointer_moved() {
    if (tag_ != watching && !timer_.isActive()) {
        tag_ = watching;
        timer_.start();
    }
    box_->raise();
}

void toolbar_hover::tick() {
    if (tag_ != watching || pointer_over_(strip_)) return;
    // The window raised last ends on top; one destroyed meanwhile reads as null and is skipped.
    for (const QPointer<QWidget>& window : covering_)
        if (window) window->raise();
    tag_.clear();
    timer_.stop();
}

bool toolbar_hover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) pointer_moved();
    return QObject::eventFilter(watched, event);
}

}  // namespace dravik

#include "platform/ui/window_composition.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <optional>

#include <QtWidgets/private/qwidget_p.h>

namespace dravik {
namespace {

class composition_follower : public QObject {
public:
    composition_follower(QWidget& window, QWidget& drawn) : QObject(&drawn), window_(window), drawn_(drawn) {
        window.installEventFilter(this);
        drawn.installEventFilter(this);
        if (window.windowHandle()) window.windowHandle()->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool drawn_shown_or_hidden = watched == &drawn_ && (type == QEvent::Show || type == QEvent::Hide);
        // Each repaint of the window starts with an update request: checked there, a window made
        // again or given a widget of that kind (either makes it composed anew) is never flushed
        // the wrong way.
        const bool window_to_flush =
            watched == &window_ && (type == QEvent::UpdateRequest || type == QEvent::WinIdChange || type == QEvent::Show);
        if (drawn_shown_or_hidden || window_to_flush) follow();
        if (type == QEvent::WinIdChange && watched == &window_ && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        // What a closed menu or another window uncovered is drawn again from the window's image:
        // Qt's own answer to the X server's expose (a paint event to the window system window,
        // then the expose) flushes nothing of a window made composed while it is flushed plain.
        if (type == QEvent::Paint && watched == window_.windowHandle() && left_composed_ == false) {
            const QRegion uncovered = static_cast<QPaintEvent*>(event)->region();
            if (!uncovered.isEmpty()) window_.update(uncovered);
        }
        return false;
    }

private:
    void follow() {
        if (!window_.testAttribute(Qt::WA_WState_Created)) return;
        QWidgetPrivate* window = QWidgetPrivate::get(&window_);
        // A window not made for composition has no means to compose: leave it as it is.
        made_composed_ = made_composed_ || window->usesRhiFlush;
        if (!made_composed_) return;
        const bool composed = drawn_.isVisible();
        const bool changed_since = left_composed_.has_value() && *left_composed_ != window->usesRhiFlush;
        left_composed_ = composed;
        if (window->usesRhiFlush == composed && !changed_since) return;
        window->usesRhiFlush = composed;
        // The composed image is brought up to date only where a repaint marks it, so what plain
        // flushes drew meanwhile would be missing from it: the whole window is repainted once,
        // every widget in it (an update of the window would leave out its opaque widgets).
        window->invalidateBackingStore(window_.rect());
    }

    QWidget& window_;
    QWidget& drawn_;
    bool made_composed_ = false;
    std::optional<bool> left_composed_;  // as this left the window, which making it anew changes
};

}  // namespace

void compose_only_while_in_sight(QWidget& window, QWidget& drawn_by_graphics_card) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    new composition_follower(window, drawn_by_graphics_card);
}

}  // namespace dravik

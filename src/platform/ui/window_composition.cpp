#include "platform/ui/window_composition.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QOpenGLWidget>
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
        const bool changed_since = left_composed_.has_value() &&
                                   (*left_composed_ != window->usesRhiFlush || *left_composed_ != window->textureChildSeen);
        left_composed_ = composed;
        if (window->usesRhiFlush == composed && window->textureChildSeen == composed && !changed_since) return;
        // Plain, the window is to Qt a window without such a widget in every way, not only in how
        // it is flushed: one that has seen such a widget answers the X server's expose of a part a
        // closed menu or window uncovered by composing the whole window, which a plain flush turns
        // into a flush of nothing, and the menu's picture stays on the screen. Such widgets below
        // keep their own mark, so the widget shown again finds everything as before.
        window->usesRhiFlush = composed;
        window->textureChildSeen = composed;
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
    // The window stays one window system window, its parts drawn in it: Qt otherwise gives every
    // widget of the window one of its own as soon as a window standing over it (a dialog placed by
    // its frame) asks for its own, as for a widget beside them. Each part is then exposed by
    // itself, as a window that has seen such a widget, and a closed menu or dialog stays on the
    // screen over it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // The widget draws through OpenGL, and Qt gives a window that holds such a widget its window
    // system window made for it. A window made without, before the widget started drawing, Qt
    // destroys and makes again as the widget's drawing comes into it: the window manager's state of
    // it (maximised, its place, its desktop) is lost, tools and screen readers that knew it by its
    // id lose it, and a menu open over it loses the keyboard. A window is made for OpenGL from the
    // start when a widget that draws through it stands in it then: this one stays hidden and draws
    // nothing, so nothing of OpenGL is made before the widget starts.
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        auto* mark = new QOpenGLWidget(&window);
        mark->setObjectName(QStringLiteral("drawn_through_opengl"));
        mark->hide();
    }
    new composition_follower(window, drawn_by_graphics_card);
}

}  // namespace dravik

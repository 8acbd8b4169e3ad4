#include "shared/ui/screen_fit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace dravik {

namespace {

constexpr const char* fitted_property = "dravik_fitted_into_screen";

// The buttons that answer the window (OK, Cancel and their like) stay at its foot.
bool answers_the_window(const QPushButton& button) {
    static const QStringList names{QStringLiteral("cmdok"), QStringLiteral("cmdcancel"), QStringLiteral("cmdclose"),
                                   QStringLiteral("cmdhelp")};
    static const QStringList captions{QStringLiteral("OK"),    QStringLiteral("Cancel"), QStringLiteral("Close"),
                                      QStringLiteral("Apply"), QStringLiteral("Help"),   QStringLiteral("Save")};
    if (button.isDefault() || names.contains(button.objectName(), Qt::CaseInsensitive)) return true;
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return captions.contains(caption.trimmed(), Qt::CaseInsensitive);
}

// The window's answer buttons, or the button boxes that hold them, in the order Tab reaches them.
QList<QWidget*> foot_controls(QWidget& window) {
    QList<QWidget*> foot;
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain()) {
        auto* button = qobject_cast<QPushButton*>(at);
        if (!button || button->window() != &window || button->isHidden() || !answers_the_window(*button)) continue;
        // A button box keeps its buttons: it moves whole.
        QWidget* moved = qobject_cast<QDialogButtonBox*>(button->parentWidget()) ? button->parentWidget() : button;
        if (!foot.contains(moved)) foot << moved;
    }
    return foot;
}

// The window manager's frame around `window`: its own where it has been on the screen; else its
// owner's (the window manager gives windows of one program the same title bar) or a title bar's
// height, with room for a border (a maximized owner has none).
QMargins frame_around(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    QMargins frame(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0);
    if (const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr) {
        if (const QWindow* handle = owner->windowHandle(); handle && !handle->frameMargins().isNull())
            frame = handle->frameMargins();
    }
    constexpr int border = 4;
    return {std::max(frame.left(), border), frame.top(), std::max(frame.right(), border),
            std::max(frame.bottom(), border)};
}

QRect screen_area(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves `window` so that its frame stands inside `area`, as near its place as it can.
void keep_inside(QWidget& window, const QRect& area, const QMargins& frame) {
    const QRect framed = moved_inside(window.geometry().marginsAdded(frame), area);
    // A window the window manager has not framed yet is placed by its inside; a framed one by its frame.
    const bool framed_yet = window.frameGeometry() != window.geometry();
    window.move(framed_yet ? framed.topLeft() : framed.marginsRemoved(frame).topLeft());
}

// Whether the window manager has put `window` on the screen in its frame, so that the frame stands
// where the window is moved to; never so on a display with none, where the window is its own
// frame. (The frame's size may be known before: the window manager tells it on request.)
bool framed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed() && !handle->frameMargins().isNull();
}

// A window is placed before the window manager frames it, by a frame it guesses or was told; the
// window manager, framing it on a busy machine after the place was asked, may put the frame
// around the window's inside at that place instead: the title bar off the top of a small screen.
// Once framed, the window is moved onto the screen by its real frame, until its frame has been
// seen standing on it; no more after that, so that where the user moves it stands.
class placed_once_framed : public QObject {
public:
    explicit placed_once_framed(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(watcher_name));
        window.installEventFilter(this);
        if (QWindow* handle = window.windowHandle()) handle->installEventFilter(this);
    }

    static constexpr const char* watcher_name = "dravik_placed_once_framed";

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Expose:
                if (!done_ && framed(window_)) place();
                return false;
            case QEvent::Hide:
                finish();
                return false;
            default:
                return false;
        }
    }

private:
    void place() {
        const QRect area = screen_area(window_);
        const QMargins frame = window_.windowHandle()->frameMargins();
        const QRect framed_place = window_.geometry().marginsAdded(frame);
        // A window manager that keeps a place of its own is left with it after a few tries.
        constexpr int most_tries = 3;
        if (area.isEmpty() || area.contains(framed_place) || framed_place.width() > area.width() ||
            framed_place.height() > area.height() || ++tries_ > most_tries) {
            finish();
            return;
        }
        keep_inside(window_, area, frame);
    }

    // Goes, leaving the window to be watched anew when it is shown again.
    void finish() {
        done_ = true;
        setObjectName(QString());
        deleteLater();
    }

    QWidget& window_;
    bool done_ = false;
    int tries_ = 0;
};

// Places `window` again by its real frame once the window manager has framed it (see above).
void place_again_once_framed(QWidget& window) {
    if (framed(window) || window.findChild<QObject*>(QLatin1String(placed_once_framed::watcher_name), Qt::FindDirectChildrenOnly))
        return;
    new placed_once_framed(window);
}

// Scrolls each part that holds `control` and scrolls, innermost first, to show all of it.
void bring_into_sight(QWidget& control) {
    constexpr int margin = 8;
    for (QWidget* at = control.parentWidget(); at && !at->isWindow(); at = at->parentWidget()) {
        auto* scroller = qobject_cast<QScrollArea*>(at);
        if (!scroller || !scroller->widget() || !scroller->widget()->isAncestorOf(&control)) continue;
        const QRect place(control.mapTo(scroller->widget(), QPoint(0, 0)), control.size());
        scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + margin,
                                place.height() / 2 + margin);
    }
}

}  // namespace

QRect moved_inside(QRect frame, const QRect& area) {
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    return frame;
}

void fit_into_screen(QWidget& window) {
    const QRect area = screen_area(window);
    if (area.isEmpty()) return;
    const QMargins frame = frame_around(window);
    const QSize room = area.size().shrunkBy(frame);
    const QSize wanted = window.size();
    place_again_once_framed(window);
    if (window.property(fitted_property).toBool() || (wanted.width() <= room.width() && wanted.height() <= room.height())) {
        keep_inside(window, area, frame);
        return;
    }
    window.setProperty(fitted_property, true);

    const QList<QWidget*> foot = foot_controls(window);
    // The parts made here join the window's Tab order after its own controls; none takes the focus.
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName(QStringLiteral("fitted_contents"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    // The contents are inside the window before anything moves into them, so that each control
    // keeps its place in the window's Tab order.
    auto* contents = new QWidget;
    scroller->setWidget(contents);
    // Every control moves with its layout, or at its place where the window places its controls
    // itself; within one window a control keeps its place in the Tab order as it moves.
    if (QLayout* own = window.layout()) contents->setLayout(own);
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child == scroller || child->isWindow() || foot.contains(child)) continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(contents);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    contents->setMinimumSize(wanted);

    auto* whole = new QVBoxLayout;
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(scroller, 1);
    auto* row = new QHBoxLayout;
    if (!foot.isEmpty()) {
        const int gap = window.style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &window);
        row->setContentsMargins(gap, gap, gap, gap);
        row->addStretch(1);
        for (QWidget* control : foot) {
            const bool hidden = control->isHidden();
            row->addWidget(control);
            control->setVisible(!hidden);
        }
        whole->addLayout(row);
    }
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setLayout(whole);
    whole->activate();
    // A layout shows a part added to a shown window only at the next turn of the event loop; the
    // window's controls are to be there as soon as it shows.
    scroller->show();

    // The window takes what it wants, with room for the scroll bars and the foot, where the screen
    // has room for it, and the room where not.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    const QSize shown = (wanted + QSize(bar, bar + (foot.isEmpty() ? 0 : row->sizeHint().height()))).boundedTo(room);
    const QPoint centre = window.geometry().center();
    QRect placed(QPoint(), shown);
    placed.moveCenter(centre);
    window.setGeometry(placed);
    keep_inside(window, area, frame);

    // A control the keyboard reaches (by Tab, by its caption's letter) is scrolled wholly into sight
    // where it fits, in each part that scrolls it: after the part's own scrolling, which shows only
    // a field's caret (a browser's caret may stand anywhere in it).
    QObject::connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* now) {
        if (!now || !scroller->widget() || !scroller->widget()->isAncestorOf(now)) return;
        QMetaObject::invokeMethod(scroller, [guarded = QPointer<QWidget>(now)] {
            if (guarded && guarded->hasFocus()) bring_into_sight(*guarded);
        }, Qt::QueuedConnection);
    });
}

}  // namespace dravik

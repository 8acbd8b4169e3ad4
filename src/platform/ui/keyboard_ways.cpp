#include "platform/ui/keyboard_ways.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

#include "platform/ui/held_back_keys.h"

namespace dravik {

namespace {

constexpr const char* installed_property = "dravik_keyboard_ways_kept";

// The program's window whose X window is `id`, when it is in sight; none for one closed, or made
// anew, which Qt no longer knows by that id.
QWindow* shown_window(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
            return window->isVisible() ? window : nullptr;
    return nullptr;
}

// The widget whose window `window` is.
QWidget* widget_of(const QWindow* window) {
    if (!window) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

// The window that has the keyboard once a popup has closed (`closed`, if known): the popup open
// now, else a modal window (the popup's item may have opened one), else the active window, else
// the window the popup stood over.
QWindow* keyboard_window_after(const QWidget* closed) {
    const auto usable = [](const QWidget* w) { return w && w->isVisible() && w->windowHandle() ? w->windowHandle() : nullptr; };
    if (QWindow* popup = usable(QApplication::activePopupWidget())) return popup;
    if (QWindow* modal = usable(QApplication::activeModalWidget())) return modal;
    const QWidget* active = QApplication::activeWindow();
    if (active && active->windowType() != Qt::Popup)
        if (QWindow* window = usable(active)) return window;
    return closed ? usable(closed->parentWidget() ? closed->parentWidget()->window() : nullptr) : nullptr;
}

bool is_menu(const QWidget* widget) { return qobject_cast<const QMenu*>(widget) != nullptr; }

// The X server's word of the keyboard. A popup holds the keyboard while it is open, and the
// server tells of that hold and of its release as focus leaving a window for the popup's and
// coming back. Qt told of a list's hold gives the list the keys that close it, Enter and Escape,
// and the window under it never sees them. A menu closed by a key (its letter) lets go with a
// request the server sees only once the program has sent it, after the command the letter chose
// has run; on a busy machine the user has typed on meanwhile, and the word of the hold comes when
// the menu is gone: Qt called the closed menu the active window, or the program inactive, which
// closed the next menu as it opened, and the next Alt and menu letter were lost. A menu's hold is
// no change of the window that has the keyboard (Qt gives a key to the open menu wherever the
// server sends it), so Qt is told of the holds of other popups only, while they are open.
class x_keyboard_word : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
            case XCB_FOCUS_IN:
            case XCB_FOCUS_OUT: {
                // (Focus in and out events have the same layout.)
                const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
                if (focus->mode != XCB_NOTIFY_MODE_GRAB && focus->mode != XCB_NOTIFY_MODE_UNGRAB) return false;
                return !told((event->response_type & ~0x80) == XCB_FOCUS_IN, focus->mode == XCB_NOTIFY_MODE_GRAB,
                             focus->event);
            }
            case XCB_KEY_PRESS:
            case XCB_KEY_RELEASE:
                hand_on(*reinterpret_cast<xcb_key_press_event_t*>(event));
                return false;
            default:
                return false;
        }
    }

private:
    // Whether Qt is told of focus coming into (`in`) or leaving the X window `id` as a hold is
    // taken (`taken`) or let go: focus coming into a popup other than a menu as it takes the
    // keyboard, while it is open, and back into a window in sight as a hold Qt was told of ends.
    // Focus leaving as a hold is taken or let go never leaves the program without the keyboard:
    // the focus that comes with it says where the keyboard went (Qt takes the program for
    // inactive when that comes late).
    bool told(bool in, bool taken, xcb_window_t id) {
        if (!in) return false;
        const QWindow* window = shown_window(id);
        if (taken) {
            const QWidget* open = QApplication::activePopupWidget();
            if (!open || is_menu(open) || !window || window != open->windowHandle()) return false;
            told_of_hold_ = true;
            return true;
        }
        if (!told_of_hold_) return false;
        told_of_hold_ = false;
        return window != nullptr;
    }

    // A key the X server gave a window of the program's no longer in sight (a popup closed, whose
    // hold the server had not yet seen let go; Qt destroys a closed menu's window) is for the
    // window that has the keyboard now, as the server sends it once the release reaches it. Qt
    // drops a key for a window it no longer has.
    static void hand_on(xcb_key_press_event_t& key) {
        if (shown_window(key.event)) return;
        const QWindow* to = keyboard_window_after(nullptr);
        if (!to || !to->handle()) return;
        key.event = static_cast<xcb_window_t>(to->winId());
        key.child = XCB_NONE;
        key.same_screen = 1;
    }

    bool told_of_hold_ = false;  // Qt was told of the hold of the popup open last
};

// Keys Qt gives a popup, or a window of one, once it has closed.
class popup_keys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide && receiver->isWidgetType()) {
            closed(static_cast<QWidget&>(*receiver));
            return false;
        }
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
            !event->spontaneous() || !receiver->isWindowType())
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        auto& window = static_cast<QWindow&>(*receiver);
        switch (type) {
            case QEvent::ShortcutOverride: return checked(window, key);
            case QEvent::KeyPress: return pressed(window, key);
            default: return released(window, key);
        }
    }

private:
    // A popup's window that has closed; none for any other window.
    static const QWidget* closed_popup(const QWindow& window) {
        const QWidget* widget = widget_of(&window);
        return widget && widget->windowType() == Qt::Popup && !widget->isVisible() ? widget : nullptr;
    }

    // Qt's window for keys and shortcuts stays a closed popup's window (or none, where Qt destroyed
    // it) until the X server's word of the popup's release comes, and no shortcut has a window
    // meanwhile: Alt and a menu's letter typed then opened no menu. The window that has the keyboard is made Qt's window once the
    // popup has closed, at once where a key comes first.
    void closed(const QWidget& popup) {
        if (popup.windowType() != Qt::Popup || !popup.windowHandle()) return;
        QMetaObject::invokeMethod(this, [guarded = QPointer<const QWidget>(&popup)] {
            if (guarded && !guarded->isVisible()) focus_off(*guarded);
        }, Qt::QueuedConnection);
    }

    static void focus_off(const QWidget& closed) {
        const QWindow* focus = QGuiApplication::focusWindow();
        if (QApplication::activePopupWidget() || (focus && focus != closed.windowHandle() && focus->isVisible())) return;
        QWindow* to = keyboard_window_after(&closed);
        if (!to) return;
        const QScopedValueRollback<bool> at_once(QWindowSystemInterfacePrivate::synchronousWindowSystemEvents, true);
        QWindowSystemInterface::handleWindowActivated(to, Qt::ActiveWindowFocusReason);
    }

    // Each key is checked for shortcuts before it is pressed, the check going first to the window
    // the key came to: a popup open then has the key, whatever becomes of it before the press.
    bool checked(const QWindow& window, QKeyEvent& check) {
        checked_ = {check.key(), check.nativeScanCode(), QApplication::activePopupWidget()};
        checked_.in_popup = checked_.popup != nullptr;
        // The check is made again where a key typed after a popup closed goes: here it finds none.
        if (!closed_popup(window) || checked_.in_popup) return false;
        check.accept();
        return true;
    }

    bool pressed(QWindow& window, QKeyEvent& key) {
        const bool same_key = checked_.key == key.key() && checked_.code == key.nativeScanCode();
        const bool popup_closed = checked_.in_popup && (!checked_.popup || !checked_.popup->isVisible());
        checked_ = {};
        // A list closes on the check of Enter or Escape, which chooses its item or backs out of
        // it; the press that follows, come to the window under it, would press that window's OK
        // or Cancel. It was the popup's.
        if (same_key && popup_closed) {
            taken_by_popup_.insert(key.nativeScanCode());
            return true;
        }
        const QWidget* closed = closed_popup(window);
        if (!closed) return false;
        hand_on(*closed, key);
        return true;
    }

    bool released(QWindow& window, QKeyEvent& key) {
        // A key comes up where it went down.
        if (taken_by_popup_.remove(key.nativeScanCode())) return true;
        const QWidget* closed = closed_popup(window);
        if (!closed) return false;
        hand_on(*closed, key);
        return true;
    }

    // A popup that held the keyboard stays Qt's window for keys until the X server's word of its
    // release comes: a key typed meanwhile comes to the closed popup's window, which would take it
    // (a menu's letter choosing an item of a menu no longer shown). It goes where the keyboard is,
    // at once, as the X server's key it stands for: the keys after it are already waiting. With
    // nowhere to go, it goes nowhere, as to a closed window.
    static void hand_on(const QWidget& closed, const QKeyEvent& key) {
        focus_off(closed);
        QWindow* to = keyboard_window_after(&closed);
        if (!to) return;
        const QScopedValueRollback<bool> at_once(QWindowSystemInterfacePrivate::synchronousWindowSystemEvents, true);
        QWindowSystemInterface::handleExtendedKeyEvent(to, key.timestamp(), key.type(), key.key(), key.modifiers(),
                                                       key.nativeScanCode(), key.nativeVirtualKey(),
                                                       key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                                                       static_cast<ushort>(key.count()));
    }

    struct key_check {
        int key = 0;
        quint32 code = 0;
        QPointer<QWidget> popup;  // the popup open as the key was checked
        bool in_popup = false;
    };
    key_check checked_;
    QSet<quint32> taken_by_popup_;  // keys down whose press a popup took as it closed, by key code
};

// Owned by the application, whose dispatcher holds the filter.
class x_keyboard_word_holder : public QObject {
public:
    explicit x_keyboard_word_holder(QApplication& application) : QObject(&application) {
        application.installNativeEventFilter(&filter_);
    }

private:
    x_keyboard_word filter_;
};

}  // namespace

void keep_keyboard_ways(QApplication& application) {
    if (application.property(installed_property).toBool()) return;
    application.setProperty(installed_property, true);
    deliver_held_back_keys_where_pressed(application);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    new x_keyboard_word_holder(application);
    application.installEventFilter(new popup_keys(&application));
}

}  // namespace dravik

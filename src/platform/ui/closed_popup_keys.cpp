#include "platform/ui/closed_popup_keys.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdint>

#include <xcb/xcb.h>

namespace dravik {

namespace {

constexpr const char* hand_on_installed_property = "dravik_closed_popup_keys_handed_on";

// Whether the X window `id` is one of the program's windows in sight; not one closed, or made
// anew, which Qt no longer knows by that id.
bool shown_window(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id) return window->isVisible();
    return false;
}

class keyboard_kept_across_menus : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
            case XCB_FOCUS_IN:
            case XCB_FOCUS_OUT: {
                // A hold of the keyboard taken or let go moves no focus: the active window stays.
                // (Focus in and out events have the same layout.)
                const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
                return focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB;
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
    // A key the X server gave a window of the program's no longer in sight (a menu closed, whose
    // hold the server had not yet seen let go) is for the menu open now, or else the program's
    // window with the focus, as the server gives it once the release reaches it. Qt drops a key
    // for a window it no longer has, and gives one for a closed menu's window to that menu.
    static void hand_on(xcb_key_press_event_t& key) {
        if (shown_window(key.event)) return;
        const QWidget* popup = QApplication::activePopupWidget();
        const QWindow* to = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
        if (!to || !to->handle() || !to->isVisible()) return;
        key.event = static_cast<xcb_window_t>(to->winId());
        key.child = XCB_NONE;
        key.same_screen = 1;
    }
};

// Owned by the application, whose dispatcher holds the filter.
class keyboard_kept_across_menus_holder : public QObject {
public:
    explicit keyboard_kept_across_menus_holder(QApplication& application) : QObject(&application) {
        application.installNativeEventFilter(&filter_);
    }

private:
    keyboard_kept_across_menus filter_;
};

}  // namespace

void hand_closed_popup_keys_on(QApplication& application) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (application.property(hand_on_installed_property).toBool()) return;
    application.setProperty(hand_on_installed_property, true);
    new keyboard_kept_across_menus_holder(application);
}

}  // namespace dravik

#include "platform/ui/closed_popup_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace dravik {

namespace {

constexpr const char* hand_on_installed_property = "dravik_closed_popup_keys_handed_on";

// The popup (a menu, a list dropped down) whose window system window `handle` is, when it has
// closed; none for any other window and for a popup still open.
QWidget* closed_popup_of(const QWindow* handle) {
    if (!handle) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == handle)
            return top->windowType() == Qt::Popup && !top->isVisible() ? top : nullptr;
    return nullptr;
}

class closed_popup_key_hand_on : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::WindowActivate:
                if (receiver->isWidgetType()) activated(static_cast<QWidget&>(*receiver));
                return false;
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                if (!event->spontaneous() || !receiver->isWindowType()) return false;
                return handed_on(static_cast<QWindow&>(*receiver), static_cast<QKeyEvent&>(*event));
            default:
                return false;
        }
    }

private:
    void activated(QWidget& widget) {
        if (!widget.isWindow()) return;
        if (widget.windowType() != Qt::Popup) {
            opened_over_ = &widget;
            return;
        }
        // The focus the X server gave the menu's window with its keyboard comes after the menu
        // closed: the window it was opened over stays the active one. Put right from the event loop
        // when no key comes meanwhile, at once when one does (handed_on).
        if (widget.isVisible()) return;
        QMetaObject::invokeMethod(this, [this] { keep_active(); }, Qt::QueuedConnection);
    }

    // The window the closed menu was opened over, made the active one again when the closed menu
    // took that; none when that window has gone or closed too.
    QWindow* keep_active() {
        if (!opened_over_ || !opened_over_->isVisible() || !opened_over_->windowHandle()) return nullptr;
        QWindow* over = opened_over_->windowHandle();
        const QWidget* active = QApplication::activeWindow();
        if (active && active->windowType() == Qt::Popup && !active->isVisible()) {
            QScopedValueRollback<bool> at_once(QWindowSystemInterfacePrivate::synchronousWindowSystemEvents, true);
            QWindowSystemInterface::handleWindowActivated(over, Qt::ActiveWindowFocusReason);
        }
        return over;
    }

    bool handed_on(QWindow& handle, QKeyEvent& key) {
        if (QApplication::activePopupWidget() || !closed_popup_of(&handle)) return false;
        // The check for shortcuts is made again where the key is handed: here it finds none.
        if (key.type() == QEvent::ShortcutOverride) {
            key.accept();
            return true;
        }
        QWindow* over = keep_active();
        if (!over) return true;  // nowhere to go: the key goes nowhere, as to a closed window
        // At once, as the X server's key it stands for: the keys after it are already waiting.
        QScopedValueRollback<bool> at_once(QWindowSystemInterfacePrivate::synchronousWindowSystemEvents, true);
        QWindowSystemInterface::handleExtendedKeyEvent(over, key.timestamp(), key.type(), key.key(), key.modifiers(),
                                                       key.nativeScanCode(), key.nativeVirtualKey(),
                                                       key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                                                       static_cast<ushort>(key.count()));
        return true;
    }

    QPointer<QWidget> opened_over_;  // the last window other than a popup that was active
};

}  // namespace

void hand_closed_popup_keys_on(QApplication& application) {
    if (application.property(hand_on_installed_property).toBool()) return;
    application.setProperty(hand_on_installed_property, true);
    application.installEventFilter(new closed_popup_key_hand_on(&application));
}

}  // namespace dravik

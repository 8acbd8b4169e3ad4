#include "platform/ui/held_back_keys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>

#include <QtGui/private/qguiapplication_p.h>

namespace dravik {

namespace {

// Presses still remembered; older ones the keyboard brought long ago came or never will.
constexpr std::size_t most_remembered = 256;

// The check for shortcuts that comes before the keyboard's own press carries the key's code from
// the keyboard; the checks Qt makes for keys sent inside the program carry none.
bool from_the_keyboard(const QKeyEvent& key) { return key.nativeScanCode() != 0; }

// A press the keyboard brought, and the control that was to have it. (Its check for shortcuts
// counts a modifier key among the modifiers held, the press itself does not: the two are told to
// belong together by the key alone, and the presses come back in the order they came.)
struct pressed_key {
    int key;
    quint32 code;
    QPointer<QWidget> control;  // none until the check reaches a control, or when it never does

    bool is(const QKeyEvent& event) const { return key == event.key() && code == event.nativeScanCode(); }
};

// Whether `control` can still take a key: it is there, shown, usable and not under a modal window.
bool takes_keys(const QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    QWindow* handle = control->window()->windowHandle();
    return handle && !QGuiApplicationPrivate::instance()->isWindowBlocked(handle);
}

class held_back_key_delivery : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                return checked(*receiver, static_cast<QKeyEvent&>(*event));
            case QEvent::Shortcut:
                // The press being checked was taken by a shortcut and goes no further.
                if (checking_ && !presses_.empty()) presses_.pop_back();
                checking_ = false;
                return false;
            case QEvent::KeyPress:
                return pressed(*receiver, static_cast<QKeyEvent&>(*event));
            case QEvent::KeyRelease:
                return released(*receiver, static_cast<QKeyEvent&>(*event));
            default:
                return false;
        }
    }

private:
    // The keyboard's check comes to the window first, then to the control the window gives the
    // key to, then up its parents.
    bool checked(QObject& receiver, QKeyEvent& check) {
        if (delivering_) {
            // Qt's second check of a key held back: the first found no shortcut for it, and this
            // one, made where the keyboard has gone since, must not find one either.
            if (!from_the_keyboard(check)) {
                check.accept();
                return true;
            }
            return false;
        }
        if (!from_the_keyboard(check)) return false;
        if (!receiver.isWidgetType()) {
            presses_.push_back({check.key(), check.nativeScanCode(), nullptr});
            if (presses_.size() > most_remembered) presses_.pop_front();
            checking_ = true;
            awaiting_control_ = true;
        } else if (awaiting_control_ && !presses_.empty()) {
            presses_.back().control = static_cast<QWidget*>(&receiver);
            awaiting_control_ = false;
        }
        return false;
    }

    // The oldest remembered press of `key`, taken from the memory with the presses before it, which
    // came or never will; none when no press of it is remembered.
    std::optional<pressed_key> take_press(const QKeyEvent& key) {
        const auto found = std::find_if(presses_.begin(), presses_.end(), [&](const pressed_key& p) { return p.is(key); });
        if (found == presses_.end()) return std::nullopt;
        pressed_key press = *found;
        presses_.erase(presses_.begin(), found + 1);
        return press;
    }

    bool pressed(QObject& receiver, QKeyEvent& key) {
        checking_ = false;
        awaiting_control_ = false;
        if (!from_the_keyboard(key)) return false;
        if (key.spontaneous()) {
            // Come straight from the keyboard to a control: nothing held it back.
            if (receiver.isWidgetType()) take_press(key);
            return false;
        }
        if (&key == delivering_) {
            delivering_ = nullptr;  // come to its control: Qt's second check is over
            return false;
        }
        // A press held back and sent again to its window.
        if (receiver.isWidgetType()) return false;
        const std::optional<pressed_key> press = take_press(key);
        if (!press) return false;
        if (!takes_keys(press->control)) return true;
        held_down_.insert(press->code, press->control);
        delivering_ = &key;
        QApplication::sendEvent(press->control, &key);
        delivering_ = nullptr;
        return true;
    }

    bool released(QObject& receiver, QKeyEvent& key) {
        if (key.spontaneous() || !from_the_keyboard(key) || receiver.isWidgetType() || !held_down_.contains(key.nativeScanCode()))
            return false;
        // The key held back comes up where it went down.
        const QPointer<QWidget> control = held_down_.take(key.nativeScanCode());
        if (takes_keys(control)) QApplication::sendEvent(control, &key);
        return true;
    }

    std::deque<pressed_key> presses_;                 // oldest first
    QHash<quint32, QPointer<QWidget>> held_down_;     // where each press held back went, by key code
    bool checking_ = false;                           // the newest press is being checked for shortcuts
    bool awaiting_control_ = false;                   // its check has not reached a control yet
    const QKeyEvent* delivering_ = nullptr;           // the press held back now being given to its control
};

}  // namespace

void deliver_held_back_keys_where_pressed(QApplication& application) {
    application.installEventFilter(new held_back_key_delivery(&application));
}

}  // namespace dravik

#include "shared/ui/dialog_frame_rules.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcutEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QWindow>

#include "platform/ui/keyboard_ways.h"
#include "shared/ui/field_labels.h"
#include "shared/ui/screen_fit.h"
#include "shared/ui/web_view_dialog_keys.h"

namespace dravik {

namespace {

constexpr const char* rules_kept_property = "dravik_dialog_frame_rules";
constexpr const char* placed_property = "dravik_dialog_placed";
constexpr const char* no_enter_property = "dravik_enter_presses_no_button";
// A box that uses Tab itself (a code editor) says so with this property.
constexpr const char* keeps_tab_property = "dravik_keeps_tab";
constexpr const char* keeps_enter_property = "dravik_keeps_enter";
// Set on a window as it is shown, cleared as it is hidden: while set, each window system window it
// gets is asked to take the keyboard once it is on the screen.
constexpr const char* to_activate_property = "dravik_dialog_to_activate";
// Set on the window system window that was asked: one Qt gives the window anew while it is on the
// screen asks again, as the keyboard went with the old one.
constexpr const char* asked_property = "dravik_asked_to_activate";

bool is_ok_button(const QPushButton& button) {
    if (button.objectName() == QLatin1String("cmdok")) return true;
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return caption.trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
}

// The window's own buttons, not those of a window inside it.
QList<QPushButton*> own_buttons(QWidget& window) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window) buttons.append(button);
    return buttons;
}

bool inside(const QObject* object, const QWidget* window) {
    for (const QObject* at = object; at; at = at->parent())
        if (at == window) return true;
    return false;
}

// The window that holds the keyboard apart from the main window: a modal window, else an active dialog.
QWidget* holding_window() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // A window given its modality after its browser had put it on the screen is not yet the window
    // system's modal window, but it is modal to the user all the same.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowModality() != Qt::NonModal) return top;
    QWidget* active = QApplication::activeWindow();
    // A dialog just closed may still be called active until the window system says otherwise.
    return qobject_cast<QDialog*>(active) && active->isVisible() ? active : nullptr;
}

void pass_tab_on(QWidget& window) {
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        if (!box->property(keeps_tab_property).toBool()) box->setTabChangesFocus(true);
    for (QTextEdit* box : window.findChildren<QTextEdit*>())
        if (!box->property(keeps_tab_property).toBool()) box->setTabChangesFocus(true);
}

// What Alt and a caption's letter does inside `window`: a label's key goes to its field, a button's
// key presses it.
void press_own_key(QWidget& window, const QKeySequence& key) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible() || !control->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
            if (QKeySequence::mnemonic(label->text()) != key) continue;
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && QKeySequence::mnemonic(button->text()) == key) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return;
        }
    }
}

// A control a user types or chooses a value in, as opposed to the tabs and buttons around the fields.
bool is_field(const QWidget* control) {
    return control && !qobject_cast<const QTabBar*>(control) && !qobject_cast<const QAbstractButton*>(control) &&
           !control->isWindow();
}

// Selects what a field holds, so that typing replaces it.
void select_all_in(QWidget& field) {
    if (auto* line = qobject_cast<QLineEdit*>(&field)) line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&field)) spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(&field); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

// The widget whose window `window` is.
QWidget* widget_of(const QWindow& window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == &window) return top;
    return nullptr;
}

class dialog_frame_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Shortcut: {
                // A shortcut of the main window would act on its page under the dialog (a new page
                // the dialog's OK then writes into, a Save As over it).
                QWidget* holder = holding_window();
                if (!holder || inside(watched, holder)) return false;
                // A letter the dialog and the main window's menus both use goes to the dialog.
                const auto* shortcut = static_cast<QShortcutEvent*>(event);
                if (shortcut->isAmbiguous()) press_own_key(*holder, shortcut->key());
                return true;
            }
            case QEvent::Show:
                if (auto* window = qobject_cast<QWidget*>(watched); window && is_dialog_window(*window)) {
                    shown(*window);
                } else if (window && is_window_over_owner(*window)) {
                    fit_into_screen(*window);
                }
                return false;
            case QEvent::Hide:
                if (auto* window = qobject_cast<QWidget*>(watched); window && is_dialog_window(*window)) {
                    hidden(*window);
                } else if (window && is_window_over_owner(*window)) {
                    // It leaves the keyboard nowhere too where no window manager hands it on.
                    take_keyboard_left_nowhere(*window->parentWidget()->window());
                }
                return false;
            case QEvent::Expose:
                if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) exposed(*window);
                return false;
            default:
                return false;
        }
    }

private:
    // Dialogs and tool windows (document information, search results), not pop-ups or the main window.
    static bool is_dialog_window(const QWidget& w) {
        return w.isWindow() && (qobject_cast<const QDialog*>(&w) || w.windowType() == Qt::Tool);
    }

    // A window of its own that a command opened over the main window (Options).
    static bool is_window_over_owner(const QWidget& w) {
        return w.isWindow() && w.windowType() == Qt::Window && w.parentWidget();
    }

    static void shown(QWidget& window) {
        enter_presses_ok(window);
        pass_tab_on(window);
        take_keyboard_when_shown(window);
        // Tool windows stand where they belong (a drop-down under its button); the shared insert-dialog
        // frame places its windows itself, tall ones at the top of the screen.
        if (qobject_cast<QDialog*>(&window) && !window.inherits("dravik::insert_dialog_frame"))
            place_over_owner_once(window);
        // Once placed: a window larger than the screen is made to fit around where it was put.
        fit_into_screen(window);
    }

    // The keyboard goes back to the window the closed one stood over; a window manager may otherwise
    // leave it with no window at all. Asked at once, before a window opened next asks for it. On a
    // display with no window manager the program no longer calls the closed window active by now,
    // and the keyboard is left with no window unless the program takes it.
    static void hidden(QWidget& window) {
        window.setProperty(to_activate_property, false);
        if (QWindow* handle = window.windowHandle()) handle->setProperty(asked_property, false);
        QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible()) return;
        if (QApplication::activeWindow() == &window) {
            owner->raise();
            give_keyboard_to(*owner);
        } else if (!QApplication::activeWindow()) {
            take_keyboard_left_nowhere(*owner);
        }
    }

    // A window manager gives the keyboard only to a window it has mapped: a request made as the window
    // is shown is lost when the window was on the screen a moment before (shown while its browser
    // loaded, hidden to be given its modality, shown again), so it is made again once it is up. A
    // window system window replaced while shown took the keyboard with it, and the window manager
    // does not give a new window of a program the user has just clicked or typed in the keyboard by
    // itself, so a new one asks too, even where the program still calls the window active.
    static void exposed(QWindow& handle) {
        QWidget* window = widget_of(handle);
        if (!window || !window->property(to_activate_property).toBool() || handle.property(asked_property).toBool())
            return;
        handle.setProperty(asked_property, true);
        window->raise();
        handle.requestActivate();
    }
};

// Return or the keypad's Enter, pressed with no other modifier.
bool is_plain_enter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

class enter_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_plain_enter(*event)) return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box) return false;
        for (QPushButton* button : own_buttons(*box->window())) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return true;  // never a line end, even where the window has no default button
    }
};

// Ctrl+Tab and Ctrl+Shift+Tab leave a box that types Tab, to the next and previous control.
class ctrl_tab_leaves : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        const bool forward = key.key() == Qt::Key_Tab && mods == Qt::ControlModifier;
        const bool back = (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) &&
                          mods == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!forward && !back) return false;
        if (QWidget* next = next_control_outside(*static_cast<QWidget*>(watched), forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

class own_enter_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_plain_enter(*event)) return false;
        auto* field = static_cast<QLineEdit*>(watched);
        emit field->returnPressed();
        emit field->editingFinished();
        return true;
    }
};

}  // namespace

void keep_dialog_frame_rules(QApplication& application) {
    if (application.property(rules_kept_property).toBool()) return;
    application.setProperty(rules_kept_property, true);
    application.installEventFilter(new dialog_frame_filter(&application));
}

void enter_presses_ok(QWidget& window, QPushButton* ok) {
    const QList<QPushButton*> buttons = own_buttons(window);
    if (window.property(no_enter_property).toBool()) {
        for (QPushButton* button : buttons) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        return;
    }
    if (!ok) {
        for (QPushButton* button : buttons)
            if (is_ok_button(*button)) {
                ok = button;
                break;
            }
    }
    if (!ok) {
        for (QPushButton* button : buttons)
            if (button->isDefault()) ok = button;
    }
    if (!ok) return;
    // A dialog's push buttons take Enter for themselves while they have the focus, unless told not to.
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(button == ok);
    }
}

void keep_enter_in(QLineEdit& field) {
    field.setProperty(keeps_enter_property, true);
    field.installEventFilter(new own_enter_filter(&field));
}

bool keeps_enter(const QLineEdit& field) { return field.property(keeps_enter_property).toBool(); }

void keep_tab_in(QWidget& box) {
    box.setProperty(keeps_tab_property, true);
    box.installEventFilter(new ctrl_tab_leaves(&box));
}

bool keeps_tab(const QWidget& box) { return box.property(keeps_tab_property).toBool(); }

void enter_presses_no_button(QWidget& window) { window.setProperty(no_enter_property, true); }

void enter_presses_default(QPlainTextEdit& box) { box.installEventFilter(new enter_filter(&box)); }

void take_keyboard_when_shown(QWidget& window) {
    window.setProperty(to_activate_property, true);
    // After the window's own show step, which may still fill in or hide labels and choose a focus.
    QMetaObject::invokeMethod(&window, [guarded = QPointer<QWidget>(&window)] {
        if (!guarded) return;
        pair_fields_with_labels(*guarded);
        focus_first_field(*guarded);
    }, Qt::QueuedConnection);
}

void place_over_owner_once(QWidget& window) {
    if (window.property(placed_property).toBool()) return;
    window.setProperty(placed_property, true);
    centre_over_owner(window);
}

void focus_first_field(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (focused && focused->isVisible() && is_field(focused)) {
        select_all_in(*focused);
        return;
    }
    // The focus chain runs in the order Tab takes; the window itself closes it.
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain()) {
        if (at->window() != &window || !at->isVisible() || !at->isEnabled() || !(at->focusPolicy() & Qt::TabFocus) ||
            !is_field(at) || at->focusProxy())
            continue;
        at->setFocus(Qt::TabFocusReason);
        select_all_in(*at);
        return;
    }
}

void centre_over_owner(QWidget& window) {
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    // A window taller or wider than the owner's part of the screen keeps its top left corner on it.
    if (const QScreen* screen = owner->screen()) frame = moved_inside(frame, screen->availableGeometry());
    window.move(frame.topLeft());
}

}  // namespace dravik
